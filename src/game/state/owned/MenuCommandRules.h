#pragma once

#include <cstdint>
#include <vector>

#include "game/data/master/TableRecords.h"

namespace game {

class IdPairRecord;
class MasterRecord;
class MenuCommandUser;
class OwnedCharacter;
class OwnedItem;
class PartyMemberStatus;

// The rules the menus and the battle ask about a character's command entries: a command's category (the
// class the command type table gives its kind), whether a character may select or use an entry now (its
// conditions, the blocked list, the command's gate and usable flag and the cost), which id lists an item or a
// record carries, and the command lists a character keeps of its learn entries. The character answers through
// a MenuCommandUser where the user data or the party's data query is needed.
class MenuCommandRules {
public:
    using IdList = std::vector<std::int32_t>;
    // int 1 the category key (a command's kind, its int 4), int 2 the category.
    using CategoryRecord = Table87Record;

    // The category that marks the commands counters answer.
    static constexpr std::int32_t kCounteredCategory = 1;

    MenuCommandRules() = delete;

    // The category of the first category record, in table order, whose key is the record's kind (int 4);
    // a missing record looks for key -1. -1 when no category record has the key (or the table is not
    // loaded).
    static std::int32_t GetCategory(const MasterRecord* record);

    // Command columns: the charge kind, the category key, the usable flag (0: never usable here; also the
    // record of what the command does) and the category group of a command set.
    static constexpr int kChargeKindColumn = 2;
    static constexpr int kCategoryKeyColumn = 4;
    static constexpr int kCategoryGroupColumn = 7;
    static constexpr int kUsableColumn = 28;
    // A command's gate: int 29 names its effect set, whose first effect (int 1) is the gate kind; gate kind
    // 28 refuses a blocked entry outright.
    static constexpr int kGateColumn = 29;
    static constexpr std::int32_t kRefusingGateKind = 28;

    // Whether the character may use the command now: false without the command set, for a disabled
    // character, when its conditions forbid the command, when the id is blocked, when the command's usable
    // flag is 0; otherwise whether it can pay.
    static bool CanUse(const MenuCommandUser& user, const MasterRecord* commandSet,
                       const MasterRecord* command, std::int32_t id);
    // CanUse with the first command set that fits the command's category; false without a command or a
    // character. `secondId` is the id of the entry's second record (0 for none).
    static bool CanUseWithCommandSet(const MenuCommandUser* user, const MasterRecord* command,
                                     std::int32_t secondId);
    // The first of the character's command sets (in order) that a link row (table80: int 1 the category
    // group, int 2 the target) joins to the category record whose key is the command's category key; null
    // when none fits or no category has the key.
    static const MasterRecord* FindCommandSet(const MenuCommandUser& user, const MasterRecord* command);
    // By the character's cost rule: 0 its points are at least the computed cost, 1 its charges of the
    // command's kind are at least the cost (none recorded: false), other rules true.
    static bool CanPayCost(const MenuCommandUser& user, const MasterRecord* command);
    // Whether some owned entry fits one of the link rows (table80) of the command's category group (int 7):
    // by the category key of the link's target against the entry's first record's int 4 while the variant
    // uses equipment links (the equipment match hook may answer for the character instead), by the entry's
    // first record's int 3 against the group otherwise. `restrict` counts only the entries whose stored
    // value reaches the hub's entry count threshold.
    static bool HasMatchingEquipment(const MasterRecord* command, const MenuCommandUser& user, bool restrict);

    // Whether a menu may let the character decide the entry (its first record the command, its second the
    // catalogue record) under the command set: false without an entry, its command or the character, for a
    // command without a gate (int 29 is 0) and when the character's conditions forbid it. A blocked entry
    // (its second record's id among the blocked-entry hook's ids) is refused by a gate of kind 28 or while
    // the hook still blocks it. While the variant uses equipment links, a link row of the set's group must
    // target a category of the command's key. Then the cost, unless `ignoreCost`.
    static bool CanSelectEntry(const MenuCommandUser* user, const MasterRecord* commandSet,
                               const IdPairRecord* entry, bool ignoreCost);
    // CanUse of the entry's command with its second record's id (0 for none); false without the entry, its
    // command or the character and for a blocked second record.
    static bool CanUseOwnedEntry(const MenuCommandUser* user, const MasterRecord* commandSet,
                                 const IdPairRecord* entry);
    // Whether the record's int column `column` (1 to 22; any other column reads 0, and so does a missing
    // record) is 1.
    static bool IsColumnSet(const MasterRecord* record, int column);
    // Whether one of the character's learn entries has a second record with the id; false without a
    // character.
    static bool HasEntryWithSecondId(const OwnedCharacter* owner, std::int32_t id);
    // Merges the data query of each of the character's command sets (the view's QueryEntries over its learn
    // entries, less the entries whose first record's int 3 is 0) into its command lists: a set without a list
    // takes the query's entries; a kept list has each entry of its first record's id replaced in place, and
    // while it is shorter than the query the entries of a new second record are appended.
    static void MergeQueryResults(OwnedCharacter& character, const MenuCommandUser& view);
    // A kind-2 item's id list 0 (the members of the set its detail record's int 22 names) or 1 (the ids
    // paired with its int 23); empty for other items and list kinds.
    static IdList GetItemIdList(const OwnedItem* item, std::int32_t listKind);
    // The same lists of a record itself; empty for a null record and other list kinds.
    static IdList GetRecordIdList(const MasterRecord* record, std::int32_t listKind);
    // Stores list 0 or 1 as the first or second id list of the status's equipment layer; other kinds are
    // ignored.
    static void SetEquipmentIdList(PartyMemberStatus& status, IdList ids, std::int32_t listKind);
};

}  // namespace game
