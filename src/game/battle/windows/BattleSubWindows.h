#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "game/battle/windows/ReelWindow.h"

namespace game {

class BattleUnit;
class MasterRecord;
class OwnedCharacter;
class OwnedItem;

// The windows the battle command window opens over itself and reaches only through these operations: the
// technique window, the three-reel window (ReelWindow.h) and the equipment change window. The technique and
// equipment windows' own lists and slot rows come with them; until then a prefab may give any component that
// implements these.

// The technique window: opened for a member and a command, it calls onChosen with the chosen records (kept in
// chosenRecords), onCancel when the player backs out; onDecide is its decide input.
class TechniqueWindow : public eng::MonoBehaviour {
public:
    using RecordList = std::vector<const MasterRecord*>;
    using ChosenCallback = std::function<void(const RecordList& records)>;

    RecordList chosenRecords;
    // How many picks the command window has taken so far for a multi-pick command.
    std::int32_t pickCount = 0;
    std::function<void()> onCancel;
    std::function<void()> onDecide;

    virtual eng::Routine SetupRoutine() { co_return; }
    virtual void Open(BattleUnit* actor, const MasterRecord* command, ChosenCallback onChosen) = 0;
    virtual void Refresh() {}
    virtual void Close() {}
    virtual void UpdateFrame() {}
};

// The equipment change window: a slot list for the actor with its own small state machine (0 closed, 1 slots
// shown); its decide input reports the chosen slot kind.
class EquipmentChangeWindow : public eng::MonoBehaviour {
public:
    std::function<void()> onDecide;
    BattleUnit* actor = nullptr;
    // The slot kind of the chosen row.
    std::int32_t chosenSlotKind = 0;

    virtual void Init() {}
    virtual void ChangeState(std::int32_t state) { state_ = state; }
    virtual void UpdateFrame() {}
    virtual void Decide() {
        if (onDecide)
            onDecide();
    }
    // The sprite key of the window's icon (shown on the command window's B frame).
    virtual std::string GetIcon() const { return {}; }
    std::int32_t CurrentState() const { return state_; }

private:
    std::int32_t state_ = 0;
};

}  // namespace game
