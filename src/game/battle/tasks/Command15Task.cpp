/*
 * Replaces the effect stage with a two-step one: state 0 strikes the pose and waits for the hit
 * time, state 1 moves phase 2 to its state 6. IsDisabled is asked both on entry and during the
 * wait, so going down ends the stage early.
 */
#include "game/battle/tasks/Command15Task.h"

#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

// A yes also clears hold A, so this is more than a query. Hold B is tested first and, while set,
// leaves both conditions unread. HP is not looked at here; only the two conditions count.
bool Command15Task::IsDisabled() {
    BattleUnit* actor = RequireAction("Command15Task::IsDisabled").actor;
    ActorStateMachineBase* machine = ActorOf(actor);
    if (machine != nullptr && machine->GetHoldB())
        return false;
    if (!BattleUtility::UnitHasConditionMatching(actor, kKnockOutCondition) &&
        !BattleUtility::UnitHasConditionMatching(actor, kCollapseCondition))
        return false;
    if (machine != nullptr)
        machine->SetHoldA(false);
    return true;
}

void Command15Task::OnEffectEnter() {
    if (!stageRegistered_) {
        effectStates.AddState(
            0, [this] { EnterPose(); }, [this] { UpdatePose(); });
        effectStates.AddState(1, [this] { ChangePhase2State(6); });
        stageRegistered_ = true;
    }
    effectStates.ChangeState(0);
}

void Command15Task::EnterPose() {
    if (IsDisabled()) {
        effectStates.ChangeState(1);
        return;
    }
    BattleUnit* actor = GetAction()->actor;
    // The view keeps where its sprite stood when the pose began.
    if (BattleUnitView* view = ViewOf(actor))
        view->savedLocalPosition = view->GetActorLocalPosition();
    elapsed = 0.0f;
    if (Moves(actor))
        actor->PlayMotionDirect(2);
    // The stage's return asset: no command of the game loads one, so nothing plays.
}

void Command15Task::UpdatePose() {
    // The second test lets an actor that gains one of the conditions during the wait leave it
    // without reaching the hit time.
    if (IsHitTimeReached() || IsDisabled())
        effectStates.ChangeState(1);
}

}  // namespace game
