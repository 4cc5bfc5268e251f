#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "game/core/MessageKeys.h"
#include "game/core/StateMachine.h"
#include "game/menu/party/NamedEntry.h"

namespace game {

class IdPairRecord;
class OwnedCharacter;

// An entry an option brings with the value its source row gives it.
struct EntryWithValue {
    std::shared_ptr<IdPairRecord> entry;
    std::int32_t value = 0;
};

// The base of the member option pages: a four-state machine whose handlers the page overrides, and a
// pending state applied at the end of the next Tick (a handler's request takes effect in that same Tick).
//   0  EnterClosed   -
//   1  EnterFirst    UpdateFirst
//   2  EnterSecond   UpdateSecond
//   3  EnterThird    UpdateThird
// Main thread only.
class StatefulListController : public eng::MonoBehaviour {
public:
    std::vector<std::shared_ptr<OwnedCharacter>> characters;
    // The option a page applies.
    NamedEntry kindHolder;
    std::int32_t pendingState = 0;

    // The swap question the option pages ask when another member holds the option: its message place, its
    // two answers' places and the three message variables it names (the option, its holder, the member).
    static constexpr std::int32_t kSwapQuestionPlace = MessageKeys::MemberOptionTakeQuestion;
    static constexpr std::int32_t kSwapYesPlace = MessageKeys::OverwriteYes;
    static constexpr std::int32_t kSwapNoPlace = MessageKeys::OverwriteNo;
    static constexpr const char* kOptionVariable = "option_name";
    static constexpr const char* kHolderVariable = "option_holder";
    static constexpr const char* kMemberVariable = "option_member";

    // The states built, state 0 entered.
    void Init();
    // Pending state = the key, changed to at once.
    void SetState(std::int32_t key);
    // The owner's per-frame call: the current state's update, then the pending state when it differs (or
    // there is no current state). Nothing before Init.
    void Tick();
    std::int32_t state() const { return states_.CurrentKey(); }
    bool HasStates() const { return built_; }

    // The stored character takes kindHolder's option (an option item; anything else is an error line and
    // changes nothing, command 7 included) and, unless it has command 7 or 31, gains command 7.
    void ApplyKindToCharacter(const OwnedCharacter& character) const;
    // The game constant naming (int 1) the master table the option pages' entries come from: rows of int 1 =
    // 2 whose int 2 is the option, each naming in int 5 a catalogue record of kind 4 whose int 3 is the
    // entry's ability, with the row's int 3 as its value. 0 (or missing): no table, no entries.
    static constexpr const char* kEntrySourceConstant = "OptionEntryTable";
    // The entries the option brings, in the source table's order: the owner's own learned pair for the
    // ability when it has one, else a new pair of the ability and the catalogue record. A source row whose
    // catalogue record is missing is a data error (one error line naming it; the row is skipped), as is a
    // source table whose rows lack the columns (one error line; no entries).
    static std::vector<EntryWithValue> BuildEntryList(const OwnedCharacter& owner, const NamedEntry& kind);
    // The stored character gives its option up; it loses command 7 too unless one of its entries of
    // ability kind 1 or 2 is complete.
    static void ResetCharacter(const OwnedCharacter& character);

protected:
    // The swap question's variables set for the option (kindHolder), its holder and the member; the
    // question's plain text is answered.
    std::string PrepareSwapQuestion(const OwnedCharacter* holder, const OwnedCharacter* member) const;
    // The change a decide asks for: the member takes the option when nobody holds it, gives it up when it
    // holds it itself (anyone else holding it changes nothing). The characters are then read again from the
    // store, which hands out fresh objects, and the member's fresh object is answered (the member itself when
    // the store has it no more).
    std::shared_ptr<OwnedCharacter> ApplyChange(const std::shared_ptr<OwnedCharacter>& member,
                                                const OwnedCharacter* holder);

    virtual void EnterClosed() {}
    virtual void EnterFirst() {}
    virtual void UpdateFirst() {}
    virtual void EnterSecond() {}
    virtual void UpdateSecond() {}
    virtual void EnterThird() {}
    virtual void UpdateThird() {}
    void OnDestroy() override { states_.ClearStates(); }

private:
    StateMachine<std::int32_t> states_;
    bool built_ = false;
};

}  // namespace game
