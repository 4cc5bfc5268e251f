#pragma once

#include <cstdint>

#include "game/data/master/TableRecords.h"

namespace game {

class MasterRecord;

// The rules the menus and the battle ask about a character's command entries. So far the one the battle
// needs: a command's category, the class the command type table gives its kind.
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
};

}  // namespace game
