/*
 * Strikes the pose and starts the main effect together, waits for the hit time, then moves phase 2
 * to its state 6. The close and return stages bring the actor back to standing.
 */
#include "game/battle/tasks/Command28Task.h"

#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

void Command28Task::OnEffectEnter() {
    if (!stageRegistered_) {
        effectStates.AddState(
            0,
            [this] {
                elapsed = 0.0f;
                BattleUnit* actor = RequireAction("Command28Task::OnEffectEnter").actor;
                // Only the motion depends on Moves; the main effect plays either way.
                if (Moves(actor))
                    actor->PlayMotionDirect(2);
                effectTable->PlayMainEffect();
            },
            [this] {
                if (IsHitTimeReached())
                    effectStates.ChangeState(1);
            });
        effectStates.AddState(1, [this] { ChangePhase2State(6); });
        stageRegistered_ = true;
    }
    effectStates.ChangeState(0);
}

// The base's close runs first, and the actor's motion value is put back to 0 after it.
void Command28Task::OnCloseEnter() {
    BattleActionTask::OnCloseEnter();
    BattleUnit* actor = GetAction()->actor;
    if (Moves(actor))
        actor->TrySetMotionValue(0);
}

void Command28Task::OnReturnEnter() {
    TurnBackAndStand(RequireAction("Command28Task::OnReturnEnter").actor);
    NotifyConditionBehaviours();
}

}  // namespace game
