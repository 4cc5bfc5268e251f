/*
 * Builds a three-state loop when the hit begins: wait for the actor's motion, strike, then go back
 * for another strike or end the stage. The strike count and the hand flag are the loop's shared
 * state; HasMoreStrikes reads both and may change them, and the hand motions follow the flag.
 * OnStrike and HasMoreStrikes are virtual, so a derived task can change the strikes while the loop
 * stays as it is.
 */
#include "game/battle/tasks/MultiStrikeTask.h"

#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/rules/ActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

void MultiStrikeTask::OnStepInEnter() {
    handFlag = 0;
    // The base step out first (it ends the explicit motion the step-in waits for), then the hand's pose.
    BattleActionTask::OnStepInEnter();
    BattleUnit* actor = RequireAction("MultiStrikeTask::OnStepInEnter").actor;
    PlayMotion(actor, BattleUtility::ChooseStrikeHand(actor, handFlag != 0) == 1 ? 1 : 3);
}

void MultiStrikeTask::OnBeforeHit() {
    elapsed = 0.0f;
    strikeCount = 0;
    // A new machine for each hit leaves no state of an earlier one behind.
    strikeStates = std::make_unique<StateMachine<std::int32_t>>();
    strikeStates->AddState(0, nullptr, [this] {
        if (IsMotionFree(GetAction()->actor))
            strikeStates->ChangeState(1);
    });
    strikeStates->AddState(
        1, [this] { OnStrike(); }, [this] { OnStrikeUpdate(); });
    strikeStates->AddState(2, [this] { ChangePhase2State(6); });
    strikeStates->ChangeState(0);
    if (effectPlayer != nullptr)
        effectPlayer->Resume();
}

void MultiStrikeTask::OnHitUpdate() {
    if (strikeStates != nullptr)
        strikeStates->Update();
}

void MultiStrikeTask::OnStrikeUpdate() {
    BattleUnit* actor = GetAction()->actor;
    // HasMoreStrikes may switch to the second hand, so it has to run before the hand for the next
    // motion is chosen.
    if (HasMoreStrikes()) {
        strikeStates->ChangeState(0);
        // The hand motion of the hand the next strike takes.
        PlayMotion(actor, BattleUtility::ChooseStrikeHand(actor, handFlag != 0) == 1 ? 2 : 4);
        return;
    }
    if (HasMotionFinished(actor))
        PlayMotion(actor, 0);
    const UnitMotionController* motion = MotionOf(actor);
    if (IsHitTimeReached() && (motion == nullptr || motion->GetActionPhase() == 0))
        strikeStates->ChangeState(2);
}

void MultiStrikeTask::OnCloseEnter() {
    if (effectPlayer != nullptr)
        effectPlayer->Pause();
    BattleActionTask::OnCloseEnter();
}

void MultiStrikeTask::OnStrike() {
    ++strikeCount;
    elapsed = 0.0f;
    BattleUnit* actor = GetAction()->actor;
    if (BattleUtility::ChooseStrikeHand(actor, handFlag != 0) == 1) {
        effectTable->PlayMainEffect();
    } else {
        if (actor != nullptr && actor->GetMotionControl() != nullptr)
            actor->ClearSideFlag();
        effectTable->PlaySecondEffect();
    }
    ApplyResults();
}

std::int32_t MultiStrikeTask::DueStrikes() const {
    BattleUnit* target = FirstTarget();
    const ActionResult* result =
        effectPlayer == nullptr || target == nullptr ? nullptr : effectPlayer->GetResult(target);
    return BattleUtility::GetStrikeCount(result == nullptr ? 0 : result->GetSubValue(), GetAction()->actor);
}

bool MultiStrikeTask::CanStrikeAgain() const {
    return HasMotionFinished(GetAction()->actor) && FirstTarget() != nullptr;
}

// The loop strikes before it asks here, so a foe, or a due count of 0, still gives one strike.
// With 2 due and a weapon in each hand, the first hand strikes twice, the count goes back to 0 and
// the flag to 1, two more strikes follow, and the flag then stops the loop after four.
bool MultiStrikeTask::HasMoreStrikes() {
    if (!IsActorParty() || !CanStrikeAgain())
        return false;
    if (strikeCount < DueStrikes())
        return true;
    if (handFlag == 1 || !BattleUtility::IsDualWielding(GetAction()->actor))
        return false;
    // The second-hand pass: the same count again with the other hand.
    strikeCount = 0;
    handFlag = 1;
    return true;
}

// Unlike OnStrike, this takes the hand from GetStrikeHand and also refreshes the side flag for the
// first hand. A unit without motion control skips the flag but still gets the effect and the
// results.
void MultiStrikeTask::StrikeWithSideFlag() {
    ++strikeCount;
    elapsed = 0.0f;
    BattleUnit* actor = GetAction()->actor;
    const bool shows = actor != nullptr && actor->GetMotionControl() != nullptr;
    if (GetStrikeHand() == 1) {
        if (shows)
            actor->RefreshSideFlag();
        effectTable->PlayMainEffect();
    } else {
        if (shows)
            actor->ClearSideFlag();
        effectTable->PlaySecondEffect();
    }
    ApplyResults();
}

}  // namespace game
