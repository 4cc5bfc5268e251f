#pragma once

#include <array>
#include <cstdint>

#include "game/battle/core/TimedConditionBehaviours.h"
#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 25, regeneration: every interval (the unit's gauge speed of type 2, the first one half as long;
// at every update under the turn-order battle system) it heals its unit by the amount of mode 3 (maximum HP
// / 1000 x the unit's timed HP value, rolled 90 to 110 %, 1 to 255), doubled under 621 or 684, never above
// the maximum and never for a fallen unit; in build variant 6 a unit that healing hurts loses the amount
// instead. It stands still while paused (17) or ended.
class ConditionBehaviour25 : public IdBehaviourBase, public PausableConditionBehaviour {
public:
    static constexpr std::int32_t kConditionId = 25;
    static constexpr std::int32_t kIntervalType = 2;
    static constexpr std::int32_t kVariant6 = 6;
    static constexpr std::array<std::int32_t, 2> kDoublingConditionIds{621, 684};

    ConditionBehaviour25() {
        SetConditionId(kConditionId);
        SetMarkFlag(true);
    }

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;
    // The amount of this interval (rolled, doubled under 621 or 684).
    std::int32_t RollAmount() const;
    // One application of the amount.
    void Apply(std::int32_t amount);
    // The share the turn-order system reads: 0 under it; else 110 minus the linked unit's level, or 110.
    float GetShare() const;
    float GetClock() const { return elapsed; }

private:
    std::int32_t battleSystemRule = 0;
    float elapsed = 0.0f;
    bool firstTick = true;
};

}  // namespace game
