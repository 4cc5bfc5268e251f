#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/state/owned/VictoryResult.h"
#include "game/system/config/VariantImpl.h"

namespace game {

class OwnedCharacter;
struct VictoryResult;

// What a won battle gives when no class of contract B matches the build's variant. Every member still
// standing (current HP above 0) gains the battle's points in full on its experience (the bonus, capped as
// always), and the growth rules bring its level and parameters in line. The result holds the points and
// money totals (the third point value 0), the record of every dropped item that has one (an unknown item is
// left out with a log line naming it), and for each member a copy as it was and as it is now, with the
// parameters that rose (level, HP, MP and the base kinds 4 to 7) and the learned entries it gained.
class DefaultVariantImplB final : public VariantImplB {
public:
    // The parameter kinds compared before and after, in the order the result lists them.
    static const std::vector<std::int32_t>& ComparedKinds();
    // What a member's growth shows: the compared kinds that changed or rose, the entries gained, whether a
    // progress entry's job level rose (entries compared place by place) and whether the grade rose.
    static MemberResult CompareMember(std::shared_ptr<OwnedCharacter> before,
                                      std::shared_ptr<OwnedCharacter> after);

    std::int32_t VariantId() const override { return 0; }
    std::shared_ptr<VictoryResult> GiveRewards(const std::vector<OwnedCharacter*>& party, std::int32_t points,
                                               std::int32_t money,
                                               const std::vector<Drop>& drops) const override;
};

// The build variant's reward rules as game code reaches them: selector B's choice, or DefaultVariantImplB
// when no class matched. Main thread only.
class RewardRules {
public:
    RewardRules() = delete;

    // The selected rules; the default when the selector holds none.
    static VariantImplB& Selected();
    static std::shared_ptr<VictoryResult> GiveRewards(const std::vector<OwnedCharacter*>& party,
                                                      std::int32_t points, std::int32_t money,
                                                      const std::vector<VariantImplB::Drop>& drops) {
        return Selected().GiveRewards(party, points, money, drops);
    }
};

}  // namespace game
