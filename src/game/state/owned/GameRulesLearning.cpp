// GameRules: the value a starting learn entry draws from the level table.

#include "game/data/rules/LevelCurve.h"
#include "game/state/owned/GameRules.h"

namespace game {

std::int32_t GameRules::LookupPairValue(std::int32_t value, std::int32_t curve) {
    return LevelCurve::GetThresholdOfLevelInAnyGroup(value, curve);
}

}  // namespace game
