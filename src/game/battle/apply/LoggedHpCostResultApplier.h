#pragma once

#include <cstdint>

#include "game/battle/apply/StandardResultApplier.h"

namespace game {

class BattleUnit;

// An HP cost that shows: instead of the standard results, the party actor's cost (parameter A the mode,
// B the factor, as HpCostResultApplier counts it) becomes the actor's result, so the show step puts it
// over the actor and the battle log records it; the actor pays it after the handler effects. A foe gets no
// result and pays nothing.
class LoggedHpCostResultApplier : public StandardResultApplier {
public:
    static constexpr std::int32_t kKind = 78;

    void ComputeAllResults() override;
    void ApplyHandlerEffects() override;
    // The cost becomes the unit's main result (a hit of that amount, held to the damage cap), replacing any.
    void StoreCost(BattleUnit* unit, std::int32_t cost);
};

}  // namespace game
