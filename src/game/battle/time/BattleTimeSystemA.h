#pragma once

#include <cstdint>

#include "game/battle/time/BattleTimeSystem.h"

namespace game {

// The time system most builds run: time stands still while the action queue plays an action, and a gauge
// grows each frame by delta time x 30 x the speed term x the battle speed x the rate percentage / 100.
class BattleTimeSystemA : public BattleTimeSystem {
public:
    // Makes the battles of battle-system rule 0 run this time system (BattleLoopSeams::createTimeSystem);
    // start-up calls it.
    static void Register();

    // The base start, then the two divisors (0 reads as 1, with a warning naming the key).
    void Init() override;
    float GetGaugeIncrement(const BattleUnit& unit) const override;

    float GetSpeedDivisor() const { return speedDivisor_; }
    float GetStatusDivisor() const { return statusDivisor_; }

private:
    float speedDivisor_ = 1.0f;
    float statusDivisor_ = 1.0f;
};

}  // namespace game
