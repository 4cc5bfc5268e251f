/*
 * Builds the repeat actions for the acting unit and adds them to the battle's queue, at most once
 * per applier.
 */
#include "game/battle/apply/RepeatResultApplier.h"

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/time/RepeatCommandExpansion.h"
#include "game/state/owned/BattleAction.h"

namespace game {

void RepeatResultApplier::QueueRepeatActions() {
    if (queued_)
        return;
    // Set before the work, so later calls return at once.
    queued_ = true;
    BattleAction& action = RequireAction("RepeatResultApplier::QueueRepeatActions");
    BattleManager::Instance().GetActionQueue().EnqueueAll(
        RepeatCommandExpansion::BuildRepeatActions(action.actor));
}

}  // namespace game
