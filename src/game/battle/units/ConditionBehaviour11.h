#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 11: holds its unit still in actor state 25 with the condition's effect (shown on foes too) and
// takes condition 405 off it; with the rule-variant flag set a foe also gets condition 5. A foe that holds it
// falls: at the next turn step or party refresh (OnTurnStep, OnPartyRefreshed) its HP goes to 0, the
// condition leaves it and the condition manager ticks at once; the effect then stays on the fallen foe.
class ConditionBehaviour11 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 11;
    static constexpr std::int32_t kHeldState = 25;
    static constexpr std::int32_t kRemovedConditionId = 405;
    static constexpr std::int32_t kAddedConditionId = 5;

    ConditionBehaviour11() { SetConditionId(kConditionId); }
    void OnStart() override;
    void OnTurnStep() override { KillIfFoe(); }
    void OnPartyRefreshed() override { KillIfFoe(); }
    void OnEnd() override;

    bool Had405() const { return had405; }
    bool IsKilled() const { return killed; }

private:
    void KillIfFoe();

    bool had405 = false;
    bool killed = false;
};

}  // namespace game
