#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/system/config/VariantImpl.h"

namespace game {

class OwnedCharacter;
struct BattleReward;
struct BattleRewardResult;

// The reward rules of the game's variant (6): the battle's experience is shared out among the members able
// to act, each gains what the variant's experience rules make of its share (stored as bonus + gain, so the
// record's experience is not counted twice) and is raised by the progression rules with one clock seed for
// all; the members that cannot act only learn from the defeated foes. Each member's reward counter (its
// third saved integer) takes the reward's points, at most counterCap. A log line per raised member gives its
// experience before and after and the level it reaches.
//
// The members are changed in place and stay in the party store: the battle's units hold the stored
// characters themselves, so a copy written over them would leave the units pointing at a freed character.
// Each entry of the result holds copies from before and after.
class GameRewardRules final : public VariantImplB {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t counterCap = 128;

    std::int32_t VariantId() const override { return kVariantId; }
    // Distribute with the points as the experience and the party value, and the drops as the list kept;
    // the summary's point totals and the dropped items' records are filled in as the default rules do.
    std::shared_ptr<BattleRewardResult> GiveRewards(const std::vector<OwnedCharacter*>& party,
                                                    std::int32_t points, std::int32_t money,
                                                    const std::vector<Drop>& drops,
                                                    const BattleReward* reward) const override;
    std::shared_ptr<BattleRewardResult> Distribute(const std::vector<OwnedCharacter*>& members,
                                                   std::int32_t experience, std::int32_t partyValue,
                                                   const std::vector<Drop>& extraList,
                                                   const BattleReward* reward) const;
};

}  // namespace game
