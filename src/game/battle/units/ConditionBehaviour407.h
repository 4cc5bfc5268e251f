#pragma once

#include <cstdint>

#include "game/battle/core/TimedConditionBehaviours.h"
#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 407, poison: every interval (the unit's gauge speed of type 2, 6 seconds at normal speed; the
// first one half as long) it hurts its unit by the amount of mode 4 (maximum HP / 1000 x the unit's timed HP
// value, halved, rolled 90 to 110 %, 1 to 127), shown as damage and written to the battle log. The clock
// adds the frame time only in frames in which battle time advances (the condition manager's update) and
// stands still while the unit is disabled or the condition is paused (17, the holds) or ended. Its start and
// its end (a cure, or the condition dropped otherwise) each write one line naming the unit.
class ConditionBehaviour407 : public IdBehaviourBase, public PausableConditionBehaviour {
public:
    static constexpr std::int32_t kConditionId = 407;
    static constexpr std::int32_t kIntervalType = 2;

    ConditionBehaviour407() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;
    // One hurt: the amount off the unit's current HP (not below 0), shown and logged; answers the amount.
    std::int32_t Hurt();
    float GetClock() const { return elapsed; }
    bool IsFirstTick() const { return firstTick; }

private:
    float elapsed = 0.0f;
    bool firstTick = true;
};

}  // namespace game
