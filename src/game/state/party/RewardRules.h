#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/state/owned/BattleRewardResult.h"
#include "game/system/config/VariantImpl.h"

namespace game {

class OwnedCharacter;
struct BattleRewardResult;

// What a won battle gives when no class of contract B matches the build's variant. Every member still
// standing (current HP above 0) gains the battle's points in full on its experience (the bonus, capped as
// always), and the growth rules bring its level and parameters in line: the total shared out is the points
// times the standing members, so that each one's share is the points. The result holds the points and money
// totals (the third point value 0), the record of every dropped item that has one (an unknown item is left
// out with a log line naming it), and for each member the change between a copy as it was and one as it is
// now (MemberChange). The reward is not read.
class DefaultVariantImplB final : public VariantImplB {
public:
    std::int32_t VariantId() const override { return 0; }
    std::shared_ptr<BattleRewardResult> GiveRewards(const std::vector<OwnedCharacter*>& party,
                                                    std::int32_t points, std::int32_t money,
                                                    const std::vector<Drop>& drops,
                                                    const BattleReward* reward) const override;
};

// The build variant's reward rules as game code reaches them: selector B's choice, or DefaultVariantImplB
// when no class matched. Main thread only.
class RewardRules {
public:
    RewardRules() = delete;

    // The selected rules; the default when the selector holds none.
    static VariantImplB& Selected();
    // What every variant's result holds beside the members: the points and money totals (the third point
    // value 0) and the record of every dropped item that has one (an unknown item is left out with a log line
    // naming it).
    static void FillSummary(BattleRewardResult& result, std::int32_t points, std::int32_t money,
                            const std::vector<VariantImplB::Drop>& drops);
    // Every member is compared through its active progress entry: one without it
    // (InvalidOperationException naming it) stops the rewards before anyone has changed.
    static void RequireProgressEntries(const std::vector<OwnedCharacter*>& party);
    static std::shared_ptr<BattleRewardResult> GiveRewards(const std::vector<OwnedCharacter*>& party,
                                                           std::int32_t points, std::int32_t money,
                                                           const std::vector<VariantImplB::Drop>& drops,
                                                           const BattleReward* reward = nullptr) {
        return Selected().GiveRewards(party, points, money, drops, reward);
    }
};

}  // namespace game
