#pragma once

#include <cstdint>

#include "game/data/hooks/ConditionChanceRuleProvider.h"

namespace game {

// Build variant 6's success roll of condition 501 (ConditionChanceRule) on the battle's current action: any
// other record lands. Against the action's first target: never on a removed target, nor on a foe that is
// immune, that the battle has removed or that holds a condition breaking the link of 515. Otherwise the
// chance is 100 less five per level the target has over the actor, doubled while the actor's character
// wears record 27 under key 4; the roll (0 to 100) lands below it, and a chance of 100 or more always
// lands. The levels, the chance and the roll are written to the battle log.
class Variant6Condition501Chance final : public ConditionChanceRuleProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kConditionId = 501;
    static constexpr std::int32_t kDoublingRecordId = 27;
    static constexpr std::int32_t kDoublingKey = 4;

    std::int32_t VariantId() const override { return kVariantId; }
    bool Roll(const MasterRecord* record) const override;
};

}  // namespace game
