#pragma once

#include <cstdint>

#include "game/data/master/TableRecords.h"

namespace game {

class MasterRecord;
class MenuCommandUser;

// The rules the menus and the battle ask about a character's command entries: a command's category (the
// class the command type table gives its kind), and whether a character may use a command now (its
// conditions, the blocked list, the command's usable flag and the cost). The character answers through a
// MenuCommandUser.
class MenuCommandRules {
public:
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
};

}  // namespace game
