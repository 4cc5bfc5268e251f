#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 416 holds the unit in motion 5 and pauses its timed conditions (10 and 407) while it holds.
// Once the party's other members are all out of action, the held unit acts from the pattern row keyed 38
// (int 4 of table60) on itself (looked at in every frame in which the battle is idle; installed once).
// Its end gives the standing motion back, releases the hold (for every unit: an enemy or a member of any
// kind keeps no hold after the condition), lets the timers run again and, when it handed the unit to the
// pattern row, gives the unit back what its other conditions force, else its own choosing.
class ConditionBehaviour416 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 416;
    static constexpr std::int32_t kHoldMotion = 5;
    // The release motion of a member whose class kind is 2; every other unit releases motion 5.
    static constexpr std::int32_t kSecondKindMotion = 6;
    // The pattern row the held unit acts from once it is the party's last one able to act (its int 4).
    static constexpr std::int32_t kPatternKey = 38;

    ConditionBehaviour416() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnTurnStep() override;
    void OnEnd() override;

private:
    void PauseTimers(bool paused) const;

    bool tookOver_ = false;
};

}  // namespace game
