#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/input/RepeatTimer.h"

namespace game {

class IdPairRecord;
class MenuCursor;
class OwnedCharacter;
class PartyMemberRow;

// The popup of the member command screen in which the player picks on whom an entry is used: one row per
// party character (rows without one are not visible, take no click number and are skipped by the cursor),
// a single pick with a cursor, or for a group entry (its ability's int 18 is 2, 6, 8 or 20) the whole party,
// switched with Left and Right. It reports the pick or a cancel, publishes its button guide on each state
// entry, and applies the entry from the actor to the picked targets, replaying a change effect on each
// target's row. States: 0 closed, 1 single pick, 2 whole party; requests take effect at the end of the next
// Tick. Main thread only.
class PartyTargetPicker : public eng::MonoBehaviour {
public:
    using CharacterPtr = std::shared_ptr<OwnedCharacter>;

    static constexpr std::int32_t kClosed = 0;
    static constexpr std::int32_t kSingle = 1;
    static constexpr std::int32_t kWholeParty = 2;
    // The ability columns of the target scope and of the use sound.
    static constexpr int kScopeColumn = 18;
    static constexpr int kSoundColumn = 26;

    // The most recent pick: one character (null when none was under the cursor), or every character.
    std::vector<CharacterPtr> targets;
    std::function<void()> onDecide;
    std::function<void()> onCancel;
    std::function<void(std::vector<MessageRequest>)> onGuide;
    // Prefab setting: the rows in display order.
    std::vector<eng::Ref<PartyMemberRow>> rows;

    // The rows reset, the states built, the cursor made on the first row (which must exist) and one row
    // cursor per row, the row clicks bound; closed.
    void Initialize();
    void Open(CharacterPtr actor, std::shared_ptr<IdPairRecord> entry, std::vector<CharacterPtr> characters);
    void Close();
    // The current state's update, then the requested state.
    void Tick();
    void RequestState(std::int32_t key) { requestedState_ = key; }
    void RefreshRows();
    void NumberRows();
    std::vector<PartyMemberRow*> GetVisibleRows() const;
    void ResetCursor();
    void SetCursorVisible(bool visible);
    bool IsGroupTarget() const;
    std::vector<MessageRequest> BuildSingleGuide(bool withSwitch) const;
    std::vector<MessageRequest> BuildAllGuide(bool withSwitch) const;
    // Uses the entry from the actor on the targets the effect accepts: sound 4 and nothing changed when none
    // is; else the entry's sound, the use, and each accepted target's row shown as before the use while its
    // change effect plays (not for one still downed); the actor's row shows what the use cost.
    void ApplyToTargets(const CharacterPtr& actor, const std::shared_ptr<IdPairRecord>& entry,
                        const std::vector<std::int32_t>& targetIds);
    void OnRowClicked(PartyMemberRow& row);
    // Whether a condition whose int 1 is 5 leaves the character downed.
    static bool IsDowned(const OwnedCharacter* character);
    // The store's own active character of the id, as it is now; null when there is none.
    static CharacterPtr StoredCharacter(std::int32_t id);

    std::int32_t state() const { return states_.CurrentKey(); }
    std::int32_t CursorIndex() const;
    const std::vector<eng::Ref<MenuCursor>>& rowCursors() const { return rowCursors_; }

    std::string TypeName() const override { return "PartyTargetPicker"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void OnDestroy() override;

private:
    void EnterSingle();
    void UpdateSingle();
    void EnterWholeParty();
    void UpdateWholeParty();
    void PickCurrent();
    void PickAll();
    void OnRepeatTick();
    void MoveCursorToRow();
    eng::Routine CursorsInTurn();
    eng::Routine RowEffect(PartyMemberRow* row, bool revived);

    StateMachine<std::int32_t> states_;
    std::int32_t requestedState_ = kClosed;
    eng::Ref<MenuCursor> cursor_;
    std::vector<eng::Ref<MenuCursor>> rowCursors_;
    RepeatTimer repeat_;
    CharacterPtr actor_;
    std::shared_ptr<IdPairRecord> entry_;
    std::vector<CharacterPtr> characters_;
    std::map<std::int32_t, eng::Coroutine> rowEffects_;
};

}  // namespace game
