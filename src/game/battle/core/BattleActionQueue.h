#pragma once

#include <memory>

#include "game/state/owned/BattleAction.h"

namespace game {

// The battle's action queue. So far the action it is running, which the formulas read (its weapon hand,
// its special mode, its multiplier) and flag (an MP-paid critical); the queues, the routing and the
// execution follow with the battle core.
class BattleActionQueue {
public:
    // Null while no action runs.
    BattleAction* GetCurrentAction() const { return currentAction_.get(); }
    void SetCurrentAction(std::shared_ptr<BattleAction> action) { currentAction_ = std::move(action); }

private:
    std::shared_ptr<BattleAction> currentAction_;
};

}  // namespace game
