#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 416 holds the unit in motion 5 and pauses its timed conditions (10 and 407) while it holds.
// Its end gives the standing motion back, releases the hold (for every unit: an enemy or a member of any
// kind keeps no hold after the condition) and lets the timers run again.
class ConditionBehaviour416 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 416;
    static constexpr std::int32_t kHoldMotion = 5;
    // The release motion of a member whose class kind is 2; every other unit releases motion 5.
    static constexpr std::int32_t kSecondKindMotion = 6;

    ConditionBehaviour416() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnEnd() override;

private:
    void PauseTimers(bool paused) const;
};

}  // namespace game
