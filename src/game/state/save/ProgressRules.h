#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/core/InsertionOrderedMap.h"

namespace game {

class BattleUnit;
class MasterRecord;
struct SystemRecord;

// The small progress rules: the defeat tallies the victory takes over the foes that left the battle, the
// snapshot of script-variable bank A's four flag quarters, and the test of one flag of the system record.
class ProgressRules {
public:
    // Enemy id -> count, in the order the ids were first met.
    using Tally = InsertionOrderedMap<std::int32_t, std::int32_t>;
    static constexpr std::int32_t kDefeatedConditionId = 5;
    static constexpr std::size_t kSnapshotSize = 1024;

    ProgressRules() = delete;

    // The units grouped by their master record's id (in order of first appearance); a group is counted when
    // its id is not 0 and the enemy list (defeat table A) lists the enemy: the number of its units carrying
    // condition 5, also when that is 0. Units without a record count under id 0 and are skipped.
    static Tally CountDefeatedByEnemy(const std::vector<BattleUnit*>& units);
    // The counts summed under each group's representative enemy: the enemy's list entry, the group row of
    // that entry, the group's first row, and its entry's enemy. An enemy without that chain of records counts
    // under its own id (a warning names it), so no tally is lost.
    static Tally MergeDefeatCountsByGroup(const Tally& counts);
    // Entry i is bank A's flag of quarter i / 256, index i % 256.
    static std::array<bool, kSnapshotSize> BuildFlagSnapshot();
    // False without a record or for an index outside its flags; else the flag.
    static bool IsListFlagSet(const SystemRecord* record, std::int32_t index);
    static bool IsKind5Record(const MasterRecord* record);
    static bool IsOne(std::int32_t value) { return value == 1; }
};

}  // namespace game
