/*
 * Passes a step's two arguments to LoadStage and returns its result unchanged.
 */
#include "game/battle/core/BattleObjectSpawner.h"

namespace game {

bool BattleObjectSpawner::RunStep(std::int32_t a, std::int32_t b) {
    return LoadStage(a, b);
}

}  // namespace game
