#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 17: holds its unit still (its view stops animating; locked, busy, its actions stopped) with the
// condition's effect, and pauses the unit's timed conditions (10, 25 and 407) until its end, when they go on
// where they stood and the unit stands again with an empty gauge.
class ConditionBehaviour17 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 17;

    ConditionBehaviour17() = default;

    void OnStart() override;
    void OnEnd() override;
    // The pause flag of every timed condition (10, 25, 407) of the unit.
    static void PauseTimers(const BattleUnit& unit, bool paused);
};

}  // namespace game
