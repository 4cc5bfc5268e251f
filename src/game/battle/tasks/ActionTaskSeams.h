#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Seam.h"

namespace game {

class BattleUnit;

// The action tasks' calls to the units' reaction players, which are not built yet: a mark played from the
// first (affected) or the second (target) table, and the no-effect reaction. Each plays nothing while empty.
// The reaction players install them when they start. Main thread only.
struct ActionTaskSeams : Seam<ActionTaskSeams> {
    std::function<void(BattleUnit& unit, std::int32_t mark)> playFirstReaction;
    std::function<void(BattleUnit& unit, std::int32_t mark)> playSecondReaction;
    std::function<void(BattleUnit& unit)> playNoEffectReaction;
};

}  // namespace game
