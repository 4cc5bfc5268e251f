#include "game/battle/tasks/Command34Task.h"

#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleRules.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

void Command34Task::OnEffectEnter() {
    if (!stageRegistered_) {
        effectStates.AddState(
            0,
            [this] {
                elapsed = 0.0f;
                BattleUnit* actor = RequireAction("Command34Task::OnEffectEnter").actor;
                if (Moves(actor))
                    actor->PlayMotionDirect(2);
                // The stage's return asset: no command of the game loads one, so nothing plays.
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

void Command34Task::OnCloseEnter() {
    BattleAction& action = RequireAction("Command34Task::OnCloseEnter");
    BattleUnit* actor = action.actor;
    if (Moves(actor))
        actor->PlayMotionDirect(0);
    if (effectPlayer != nullptr) {
        for (BattleUnit* target : action.targets)
            if (target != nullptr && target->GetMotionControl() != nullptr)
                target->GetMotionControl()->SetTypeMotion(false);
        for (BattleUnit* extra : action.extraUnits)
            if (extra != nullptr && extra->GetMotionControl() != nullptr)
                extra->GetMotionControl()->SetTypeMotion(false);
    }
    if (Moves(actor)) {
        actor->SetMotion(0);
        actor->TrySetMotionValue(0);
    }
    if (!BattleRules::Current().HandlesActionClose(action) && effectPlayer != nullptr)
        effectPlayer->HandOver();
}

void Command34Task::OnReturnEnter() {
    TurnBackAndStand(RequireAction("Command34Task::OnReturnEnter").actor);
    NotifyConditionBehaviours();
}

}  // namespace game
