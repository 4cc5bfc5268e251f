#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/menu/controllers/CursorPositionMemory.h"

namespace game::items {
class RowListView;
}

namespace game {

class MasterRecord;
class OwnedCharacter;
class SortKindPopup;

// The base of the member screens that step through the party members, remember cursor positions per member
// (the command cursor: character id -> index) and per list and member (the entry cursor: command id ->
// character id -> index), and own a sort popup. The steps report the new position through the member-changed
// callback; the deriving screen redraws from there. Main thread only.
class MemberScreenBase : public eng::MonoBehaviour {
public:
    std::function<void(std::int32_t)> onMemberChanged;
    // The current member's slot in the party formation.
    std::int32_t memberPosition = 0;
    // Prefab setting.
    eng::Ref<SortKindPopup> sortMenu;
    // The member page marks (one a member); none leaves the marks out.
    eng::Ref<items::RowListView> memberMarks;

    // The next occupied slot (wrapping to the first), or the previous (wrapping to the last), then the
    // callback with it.
    virtual void NextMember();
    virtual void PreviousMember();
    // Redraws the member page marks for the current member; the base draws none.
    virtual void RefreshMemberMarks() {}
    // Every page mark shown again, none counted; nothing without marks.
    void ResetMemberMarks();

    std::int32_t GetRememberedIndex(std::int32_t key, bool force) const {
        return commandMemory_.Get(key, force);
    }
    std::int32_t GetRememberedSubIndex(std::int32_t key, std::int32_t subKey, bool force) const {
        return entryMemory_.GetSub(key, subKey, force);
    }
    void Remember(std::int32_t key, std::int32_t index) { commandMemory_.Remember(key, index); }
    void RememberSub(std::int32_t key, std::int32_t subKey, std::int32_t index) {
        entryMemory_.RememberSub(key, subKey, index);
    }
    static std::shared_ptr<OwnedCharacter> GetPartyCharacter(std::int32_t position);
    // The member at the position: in formation order (the play mode's formation roster) the formation's
    // member there, else the party's character there; an empty position gives the next one's.
    static std::shared_ptr<OwnedCharacter> MemberAt(std::int32_t position);
    // Whether the members are stepped in formation order (the play mode's formation roster).
    static bool UsesFormationOrder();
    // The member at the key in the current order (a formation roster index while the play mode keeps one,
    // else a formation slot), or none; the next and previous keys in that order, wrapping.
    static std::shared_ptr<OwnedCharacter> MemberAtKey(std::int32_t key);
    static std::int32_t NextKey(std::int32_t key);
    static std::int32_t PreviousKey(std::int32_t key);
    // The member pages' way into a member's slot lists: the member is in the formation and the member
    // display rule marks it (no one without a provider).
    static bool OpensSlotLists(const OwnedCharacter& character);
    // Whether the member filter lets the character act as the rule kind's member (every member without a
    // filter).
    static bool AllowsMember(std::int32_t ruleKind, const OwnedCharacter* character);

    // The member's categories the member pages show, in order: those of a kind the category kind table
    // (table 87) names, never kind 7, category 31 shown as category 7.
    static std::vector<const MasterRecord*> ShownCategories(const OwnedCharacter& character);
    // The option items the option lists offer: every one the rules list, else the party's own.
    static std::vector<std::int32_t> OfferedOptionIds();
    // The effect record the entry names (its int 28); null, with a warning naming both ids, when no effect
    // record has that id.
    static const MasterRecord* FindEntryEffect(const MasterRecord& entry);
    // An entry used at once: its cost paid for the member (an instance id), `done` told whether it was, and
    // after a paid use the overlay's owner told the effect's value (its int 2).
    static void UseAtOnce(std::int32_t memberId, const MasterRecord& entry, const MasterRecord& effect,
                          std::function<void(bool)> done);

    // The sort popup's cursor reset, visibility and per-frame input; nothing without a popup.
    void ResetSortMenu();
    void SetSortMenuVisible(bool shown);
    void UpdateSortMenu();

protected:
    // The position of the next (or previous) member the filter allows for the rule kind, walking at most one
    // full pass in the roster's order (the formation's, or the party slots'); none when the walk comes back
    // to the current member.
    std::optional<std::int32_t> FindAllowedMember(bool forward, std::int32_t ruleKind) const;
    void ReportMemberChanged() {
        if (onMemberChanged)
            onMemberChanged(memberPosition);
    }

private:
    CursorPositionMemory entryMemory_;
    CursorPositionMemory commandMemory_;
};

}  // namespace game
