/*
 * Replaces the step-in with a turn alone, and the return with a turn back followed by the
 * condition notice.
 */
#include "game/battle/tasks/StillActorTask.h"

#include "game/state/owned/BattleAction.h"

namespace game {

void StillActorTask::OnStepInEnter() {
    TurnToAct(RequireAction("StillActorTask::OnStepInEnter").actor);
}

void StillActorTask::OnReturnEnter() {
    TurnBackAndStand(RequireAction("StillActorTask::OnReturnEnter").actor);
    NotifyConditionBehaviours();
}

}  // namespace game
