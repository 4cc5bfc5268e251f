/*
 * Polls the spawner once per step, asking the owner for it afresh each time, and yields until load
 * step 0 is done.
 */
#include "game/battle/core/SpawnerWaitIterator.h"

#include <any>

#include "game/battle/core/BattleObjectSpawner.h"

namespace game {

bool SpawnerWaitIterator::MoveNext() {
    if (state_ >= 2)
        return false;
    state_ = -1;
    BattleObjectSpawner* spawner = owner_ ? owner_() : nullptr;
    if (spawner == nullptr || spawner->IsStepDone(0))
        return false;
    current_ = std::any(0);
    state_ = 1;
    return true;
}

}  // namespace game
