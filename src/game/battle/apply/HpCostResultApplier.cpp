/*
 * Takes HP from a party actor as the price of its action. ApplyHandlerEffects runs the standard
 * effects, has CostOf read the actor's HP and PayCost subtract the result; ComputeCost is the bare
 * arithmetic, usable without a unit.
 */
#include "game/battle/apply/HpCostResultApplier.h"

#include <cstdint>

#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

std::int32_t HpCostResultApplier::ComputeCost(std::int32_t mode, std::int32_t factor, std::int32_t hp,
                                              std::int32_t max) {
    // Widened so that a large factor times the HP cannot overflow before the division.
    const std::int64_t wideHp = hp;
    const std::int64_t wideMax = max;
    switch (mode) {
        case 1:
            return hp;
        case 2:
            // With factor 25 and 130 HP this is 3250 / 100 = 32, the rest being dropped; mode 3
            // with factor 4 gives the same 32.
            return static_cast<std::int32_t>(factor * wideHp / 100);
        case 3:
            return factor == 0 ? 0 : static_cast<std::int32_t>(wideHp / factor);
        case 4:
            return static_cast<std::int32_t>(factor * wideMax / 100);
        case 5:
            return factor == 0 ? 0 : static_cast<std::int32_t>(wideMax / factor);
        default:
            return 0;
    }
}

std::int32_t HpCostResultApplier::CostOf(const BattleUnit* unit, std::int32_t mode, std::int32_t factor) {
    const BattleUnitStatus* parameters = unit == nullptr ? nullptr : unit->GetParameters();
    if (parameters == nullptr)
        return 0;
    return ComputeCost(mode, factor, parameters->GetCurrentHp(), parameters->GetMaxHp());
}

void HpCostResultApplier::PayCost(BattleUnit* unit, std::int32_t amount) {
    BattleUnitStatus* parameters = unit == nullptr ? nullptr : unit->GetParameters();
    if (parameters == nullptr)
        return;
    // Subtracted in 64 bits so that an extreme amount cannot wrap round. 50 HP less a cost of 80
    // leaves -30, stored as 0.
    const std::int64_t left = static_cast<std::int64_t>(parameters->GetCurrentHp()) - amount;
    parameters->SetCurrentHp(left <= 0 ? 0 : static_cast<std::int32_t>(left));
}

void HpCostResultApplier::ApplyHandlerEffects() {
    // Must come before the cost: modes 1 to 3 count from the HP the actor has after these effects,
    // not before them.
    StandardResultApplier::ApplyHandlerEffects();
    BattleUnit* actor = RequireAction("HpCostResultApplier::ApplyHandlerEffects").actor;
    if (actor != nullptr && actor->IsPartyUnit())
        PayCost(actor, CostOf(actor, GetParameterA(), GetParameterB()));
}

}  // namespace game
