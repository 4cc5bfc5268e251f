/*
 * Runs a foe's chained action through a small state machine inside the hit stage. Set-up swaps in
 * the action the factory builds, and entering the hit stage refills closeStates, starts it at 0
 * and applies the results. The hit update then steps it: 0 waits for the hit time, 1 loads and
 * plays the after effect, 2 moves phase 2 to state 6. The return stage puts the actor's motion
 * back.
 */
#include "game/battle/tasks/ChainEnemyTask.h"

#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/effects/BattleActionFactory.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

// The machine made here has no states yet; it keeps CloseState and OnHitUpdate from meeting a null
// pointer before OnBeforeHit puts a filled one in its place.
ChainEnemyTask::ChainEnemyTask() : closeStates(std::make_unique<StateMachine<std::int32_t>>()) {
    // The chain closes through its hit stage even when the built action has no targets.
    alwaysHit = true;
}

void ChainEnemyTask::SetupPhaseStates() {
    BattleActionTask::SetupPhaseStates();
    SetAction(&BattleActionFactory::Create(RequireAction("ChainEnemyTask::SetupPhaseStates")));
}

void ChainEnemyTask::OnPhaseStatesReady() {
    BattleActionTask::OnPhaseStatesReady();
}

void ChainEnemyTask::OnHitEnter() {
    OnBeforeHit();
    ApplyResults();
}

void ChainEnemyTask::OnBeforeHit() {
    // A new machine for each hit stage lets the three states be added afresh, with no current key
    // left from an earlier one.
    closeStates = std::make_unique<StateMachine<std::int32_t>>();
    closeStates->AddState(
        0,
        [this] {
            elapsed = 0.0f;
            BattleUnit* actor = RequireAction("ChainEnemyTask::OnBeforeHit").actor;
            if (actor != nullptr && actor->GetMotionControl() != nullptr)
                actor->PlayMotionDirect(2);
            // The return asset: the set has no loader of it, so nothing plays.
        },
        [this] {
            if (IsHitTimeReached())
                closeStates->ChangeState(1);
        });
    closeStates->AddState(
        1, [this] { OnAfterEnter(); }, [this] { OnAfterUpdate(); });
    closeStates->AddState(2, [this] { ChangePhase2State(6); });
    closeStates->ChangeState(0);
}

void ChainEnemyTask::OnAfterEnter() {
    BattleAction& action = RequireAction("ChainEnemyTask::OnAfterEnter");
    // Cleared on entry so that OnAfterUpdate plays the effect once for this load.
    afterPlayed_ = false;
    effectTable->StartLoadAtAction(action, kAfterEffect);
}

void ChainEnemyTask::OnAfterUpdate() {
    if (effectTable == nullptr)
        return;
    // The after effect plays once it has loaded (a load that failed plays nothing).
    if (!afterPlayed_) {
        if (!effectTable->AllLoaded())
            return;
        effectTable->PlayExtraEffectAtAction();
        afterPlayed_ = true;
    }
    if (BattleResourceSet::IsPlaybackIdle())
        closeStates->ChangeState(2);
}

void ChainEnemyTask::OnReturnEnter() {
    BattleUnit* actor = RequireAction("ChainEnemyTask::OnReturnEnter").actor;
    if (actor != nullptr && actor->GetMotionControl() != nullptr) {
        actor->PlayMotionDirect(0);
        actor->SetMotion(0);
        actor->SetMotionMode(0);
        actor->TrySetMotionValue(0);
    }
    NotifyConditionBehaviours();
}

}  // namespace game
