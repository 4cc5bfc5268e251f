#pragma once

#include <cstdint>

#include "game/data/master/TableRecords.h"

namespace game {

// One row of the level table (master table 22): int 1 the curve id, int 2 the group id, int 3 the level and
// int 4 the threshold, the accumulated amount at which the level is reached. The table lists each group's
// rows of a curve in rising level order with rising thresholds.
using LevelRecord = Table22Record;

// Turns an accumulated amount (experience, job points) into a level and back, over the level table. Curve 1
// is a character's main progression (group 1), curve 101 the job progression (group = job id, amount = the
// job's progress counter).
//
// The rows are read once, on the first call after the table has loaded, and kept together with one list per
// group asked for; nothing is read while the table has not loaded (every answer is then the one for "no
// rows"). The cache keeps copies of the four columns, never the records themselves. Main thread only.
class LevelCurve {
public:
    static constexpr std::int32_t kMainCurve = 1;
    static constexpr std::int32_t kJobCurve = 101;

    LevelCurve() = delete;

    // The highest level of the group and curve whose threshold is at most the amount (the first row of that
    // level in table order). With none: the level-fallback of the character-rules hook (1 without a provider
    // or hook).
    static std::int32_t GetLevel(std::int32_t group, std::int32_t amount, std::int32_t curve);
    // The threshold of the first row of the group and curve above the amount; 0 when none.
    static std::int32_t GetNextThreshold(std::int32_t group, std::int32_t amount, std::int32_t curve);
    // That threshold minus the amount; 0 when none.
    static std::int32_t GetRemainingToNext(std::int32_t group, std::int32_t amount, std::int32_t curve);
    // The width of the reached level: the next threshold minus the reached row's threshold. The reached row
    // is the one of the curve with the highest threshold at most the amount (the later one among equals);
    // the next threshold is always taken from the main curve. 0 when no row is reached, and 0 when the main
    // curve has no threshold above the amount (a top level has no width).
    static std::int32_t GetLevelSpan(std::int32_t group, std::int32_t amount, std::int32_t curve);
    // The threshold of the group's first row with that level and curve, in table order; 0 when none.
    static std::int32_t GetThresholdOfLevel(std::int32_t group, std::int32_t level, std::int32_t curve);
    // The threshold of the first row with that level and curve in any group; 0 when none.
    static std::int32_t GetThresholdOfLevelInAnyGroup(std::int32_t level, std::int32_t curve);
    // The threshold of the group's final row of the curve; 0 when none.
    static std::int32_t GetMaxThreshold(std::int32_t group, std::int32_t curve);
};

}  // namespace game
