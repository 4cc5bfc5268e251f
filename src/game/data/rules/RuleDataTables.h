#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/master/TableRecords.h"

namespace game {

// The fixed id sets and key texts that the game's rules leave to the game's data: which weapons allow an
// MP-paid critical, which conditions raise a hit rate, the dice weapons' keys, the level prefix of an
// ability key. They are master data, read on each question (the tables are small), so a test or a reload
// sees its own rows. Nothing is kept before master data has loaded: every set reads empty, every text empty.
class RuleDataTables {
public:
    using IdSetRecord = Table79Record;    // int 1 the set number, int 2 a member id
    using RuleTextRecord = Table2Record;  // int 0 the text number, text 0 the text
    using IdList = std::vector<std::int32_t>;

    RuleDataTables() = delete;

    // The members of the set, in table order (a member listed twice is there twice).
    static IdList GetIdSet(std::int32_t set);
    // The text of the number; empty when there is none.
    static std::string GetText(std::int32_t number);
};

}  // namespace game
