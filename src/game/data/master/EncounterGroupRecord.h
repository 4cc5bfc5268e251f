/*
 * Exposes an encounter group row as 16 formation and rate pairs, addressed by a pair number from
 * which the column is computed.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// An encounter group: 16 pairs of a FormationRecord id and its rate.
class EncounterGroupRecord final : public MasterRecordOf<EncounterGroupRecord> {
public:
    // Column 0 plus 16 pairs of two columns gives the 33 ints.
    static constexpr RecordLayout kLayout{
        "EncounterGroupRecord",
        TableId::EncounterGroup,
        33,
        0,
        "int 0-32",
        "int 1 formation1, int 2 rate1, int 3 formation2, int 4 rate2, int 5 formation3, int 6 rate3, int 7 "
        "formation4, int 8 rate4, int 9 formation5, int 10 rate5, int 11 formation6, int 12 rate6, int 13 "
        "formation7, int 14 rate7, int 15 formation8, int 16 rate8, int 17 formation9, int 18 rate9, int 19 "
        "formation10, int 20 rate10, int 21 formation11, int 22 rate11, int 23 formation12, int 24 rate12, "
        "int 25 formation13, int 26 rate13, int 27 formation14, int 28 rate14, int 29 formation15, int 30 "
        "rate15, int 31 formation16, int 32 rate16"};

    // Pair 1 to 16: a FormationRecord id and its rate.
    std::int32_t GetFormation(int pair) const { return GetInt(2 * pair - 1); }
    // Rates sit in the even columns, right after their formation: pair 1 reads columns 1 and 2,
    // pair 16 reads 31 and 32. Numbering must start at 1, as pair 0 would turn into columns -1 and
    // 0.
    std::int32_t GetRate(int pair) const { return GetInt(2 * pair); }
};

}  // namespace game
