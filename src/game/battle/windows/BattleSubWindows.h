#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "game/battle/windows/ReelWindow.h"

namespace game {

class BattleUnit;
class MasterRecord;

// The technique window the battle command window opens over itself and reaches only through these
// operations (the three-reel window is ReelWindow.h, the equipment change window EquipmentChangeWindow.h); a
// prefab may give any component that implements them.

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

}  // namespace game
