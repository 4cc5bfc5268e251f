#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/state/owned/MemberChange.h"
#include "game/system/config/VariantImpl.h"

namespace game {

class MasterRecord;

// What a won battle brought: the three point values the summary shows, the item records obtained, the total
// shared out among the eligible members and one change per rewarded party member, in party order. A
// non-zero layout flag selects the growth summary as the first page.
struct BattleRewardResult {
    std::int32_t layoutFlag = 0;
    std::array<std::int32_t, 3> points{};
    // The amount shared out and the number of members that received a share.
    std::int32_t total = 0;
    std::int32_t eligibleCount = 0;
    std::vector<const MasterRecord*> items;
    std::vector<MemberChange> changes;
    // What the experience rules gave the whole party, the reward's points, the seed every member grew with
    // and the list the caller handed over (the battle's drops), kept as they were.
    std::int32_t bonusValue = 0;
    std::int32_t rewardPoints = 0;
    std::int32_t seed = 0;
    std::vector<VariantImplB::Drop> extraList;

    // Each eligible member's share of the total (integer division); 0 when the total or the count is 0.
    std::int32_t GetShare() const { return total != 0 && eligibleCount != 0 ? total / eligibleCount : 0; }
};

}  // namespace game
