#pragma once

#include <cstdint>

#include "game/battle/apply/StandardResultApplier.h"

namespace game {

class BattleUnit;

// An effect that costs its party actor HP: after the standard handler effects the actor loses the cost
// that parameter A (the mode) and parameter B (the factor) give; no number is shown for it. A foe pays
// nothing.
class HpCostResultApplier : public StandardResultApplier {
public:
    static constexpr std::int32_t kKind = 77;

    void ApplyHandlerEffects() override;

    // The cost for current HP hp and maximum HP max, quotients truncated toward zero: mode 1 all of hp,
    // 2 factor % of hp, 3 hp / factor, 4 factor % of max, 5 max / factor, any other mode nothing. A factor
    // of 0 in modes 3 and 5 costs nothing rather than dividing by zero.
    static std::int32_t ComputeCost(std::int32_t mode, std::int32_t factor, std::int32_t hp,
                                    std::int32_t max);
    // The cost of the unit's current and maximum HP; 0 for a unit without parameters.
    static std::int32_t CostOf(const BattleUnit* unit, std::int32_t mode, std::int32_t factor);
    // Lowers a party unit's HP by the amount, never below 0.
    static void PayCost(BattleUnit* unit, std::int32_t amount);
};

}  // namespace game
