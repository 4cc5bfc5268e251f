/*
 * Installs a factory that builds this time system, and computes each unit's gauge step from two
 * divisors that Init reads once; until Init has run both are 1, so it must come before the first
 * gauge step.
 */
#include "game/battle/time/BattleTimeSystemA.h"

#include <memory>

#include "engine/core/Time.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"

namespace game {

void BattleTimeSystemA::Register() {
    BattleLoopSeams::Current().createTimeSystem = [] { return std::make_shared<BattleTimeSystemA>(); };
}

void BattleTimeSystemA::Init() {
    BattleTimeSystem::Init();
    speedDivisor_ = ReadDivisor(kGaugeSpeedDivisorKey);
    statusDivisor_ = ReadDivisor(kStatusSpeedDivisorKey);
}

float BattleTimeSystemA::GetGaugeIncrement(const BattleUnit& unit) const {
    const float term = SpeedTerm(unit, speedDivisor_, statusDivisor_);
    return GaugeStep(eng::Time::deltaTime(), term, BattleManager::Instance().GetSpeedFactor(),
                     GetRatePercent(unit));
}

}  // namespace game
