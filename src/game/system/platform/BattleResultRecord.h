#pragma once

#include <cstdint>
#include <vector>

namespace game {

// What a won battle hands the achievement tracker: one entry per unit an action's results reached (in the
// order of the battle's result display), with whether the unit is a foe and the ids of its records (a foe:
// its monster record), and the victory's figures: how many results the battle showed, what the foes were
// worth together and two ints of the formation record (14 and 13; 0 without a record).
struct BattleResultRecord {
    struct Entry {
        bool isFoe = false;
        std::vector<std::int32_t> recordIds;
    };

    std::vector<Entry> entries;
    std::int32_t resultEntries = 0;
    std::int32_t monsterValue = 0;
    std::int32_t formationColumn14 = 0;
    std::int32_t formationColumn13 = 0;
};

}  // namespace game
