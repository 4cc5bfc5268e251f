/*
 * Runs the base cast step only while the action's actor is absent from the priority queue;
 * otherwise entering the cast does nothing.
 */
#include "game/battle/tasks/QueueIdleTask.h"

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleAction.h"

namespace game {

void QueueIdleTask::OnCastEnter() {
    const BattleAction& action = RequireAction("QueueIdleTask::OnCastEnter");
    if (!BattleManager::Instance().GetActionQueue().IsUnitInPriorityQueue(action.actor))
        BattleActionTask::OnCastEnter();
}

}  // namespace game
