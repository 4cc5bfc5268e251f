#pragma once

#include <cstdint>
#include <vector>

namespace game {

class MasterRecord;

// What a won battle hands the reward and progression rules beside the experience: its reward points, per
// defeated foe whether the foe counts (its unit's flag) and the ability records it used, the encounter won
// (the formation id) and whether the battle runs under the variant's own flag (the battle manager's
// IsVariant6Flagged), under which no experience is shared out.
struct BattleReward {
    struct DefeatedEnemy {
        bool flagged = false;
        std::vector<const MasterRecord*> abilities;
    };

    std::int32_t rewardPoints = 0;
    std::vector<DefeatedEnemy> defeated;
    std::int32_t encounterValue = 0;
    bool variantFlagged = false;
};

}  // namespace game
