/*
 * Runs the base cast step only while the action's actor is in the priority queue; otherwise
 * entering the cast does nothing.
 */
#include "game/battle/tasks/PriorityCastTask.h"

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/state/owned/BattleAction.h"

namespace game {

void PriorityCastTask::OnCastEnter() {
    const BattleAction& action = RequireAction("PriorityCastTask::OnCastEnter");
    if (BattleManager::Instance().GetActionQueue().IsUnitInPriorityQueue(action.actor))
        BattleActionTask::OnCastEnter();
}

}  // namespace game
