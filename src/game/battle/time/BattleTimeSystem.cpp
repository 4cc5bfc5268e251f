#include "game/battle/time/BattleTimeSystem.h"

#include <algorithm>

namespace game {

float BattleTimeSystem::GetGauge(const BattleUnit& unit) const {
    const auto found = gauges_.find(&unit);
    return found == gauges_.end() ? 0.0f : found->second;
}

void BattleTimeSystem::SetGauge(const BattleUnit& unit, float value) {
    const auto found = gauges_.find(&unit);
    if (found == gauges_.end())
        return;
    if (std::find(frozenUnits_.begin(), frozenUnits_.end(), &unit) != frozenUnits_.end())
        return;
    found->second = value;
}

void BattleTimeSystem::AddGauge(const BattleUnit& unit) {
    gauges_.emplace(&unit, 0.0f);
}

void BattleTimeSystem::UnfreezeGauge(const BattleUnit& unit) {
    const auto found = std::find(frozenUnits_.begin(), frozenUnits_.end(), &unit);
    if (found != frozenUnits_.end())
        frozenUnits_.erase(found);
}

}  // namespace game
