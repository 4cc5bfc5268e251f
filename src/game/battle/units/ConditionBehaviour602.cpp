/*
 * Carries a unit through its collapse, one turn step at a time. OnStart keeps the parameters and
 * the actor, which the later steps use without testing them again. OnTurnStep first waits until
 * MayCollapse agrees, then Collapse stops the battle flow and sends the actor into its collapse;
 * once the actor reaches the follow-up state an action is requested, and when that may end the
 * companion conditions and this one are removed and the sprites come back. OnEnd lets the flow run
 * again, provided this behaviour was the one that stopped it.
 */
#include "game/battle/units/ConditionBehaviour602.h"

#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionBehaviour679.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

// The sprite material's flash amount.
constexpr const char* kCollapseFlashProperty = "_FlashAmount";

// The actor states in which the follow-up's end is taken.
bool FollowUpEndAllowed(std::int32_t state) {
    // In other states the clean-up waits for a later turn step: state 25 lets it proceed, state 3
    // does not.
    return state == 0 || state == 25 || state == 1 || state == 59 ||
           state == ConditionBehaviour602::kFollowUpState;
}

// Whether some unit of the battle still has a doom (679) that has not killed its unit.
bool UnkilledDoomOnField() {
    // Looks at the whole battle, not just the collapsing unit: one pending doom on anybody holds
    // back each collapse that asks.
    for (BattleUnit* unit : BattleManager::Instance().GetAllUnits()) {
        if (unit == nullptr)
            continue;
        for (const auto& behaviour : unit->GetConditionBehaviours())
            if (const auto* doom = dynamic_cast<const ConditionBehaviour679*>(behaviour.get());
                doom != nullptr && !doom->HasKilled())
                return true;
    }
    return false;
}

}  // namespace

void ConditionBehaviour602::OnStart() {
    BattleUnit& unit = *GetUnit();
    parameters = unit.GetParameters();
    collapsed = false;
    ActorStateMachineBase* actor =
        ImmobilisingSteps::RequireMotion(unit, kConditionId, "actor state machine").GetActorStateMachine();
    // Checked here because MayCollapse, Collapse and OnTurnStep dereference the kept actor
    // directly.
    if (actor == nullptr)
        throw eng::NullReferenceException("condition 602 (actor state machine): the unit has no actor");
    actorStateMachine = actor;
}

void ConditionBehaviour602::OnEnd() {
    // Only a collapse this behaviour started holds the battle flow; a behaviour that never collapsed lets
    // another unit's collapse or a time stop be.
    if (!collapsed)
        return;
    HoldBattleFlow(true);
    if (IsFollowUpRunning(false))
        return;
    HoldBattleFlow(true);
}

// The argument is the running state: false stops the time system and the normal queue together,
// true starts both again. The priority queue is not switched here.
void ConditionBehaviour602::HoldBattleFlow(bool run) {
    BattleManager& battle = BattleManager::Instance();
    if (BattleSystemBase* system = battle.GetBattleSystem())
        system->SetRunning(run);
    battle.GetActionQueue().SetNormalQueueEnabled(run);
}

// With own true, asks whether the current action is the follow-up aimed first at this unit; with
// false, whether it is one aimed first at another unit. The two are not opposites: with no
// follow-up running, both answers are false.
bool ConditionBehaviour602::IsFollowUpRunning(bool own) const {
    const BattleAction* action = BattleManager::Instance().GetActionQueue().GetCurrentAction();
    if (action == nullptr || action->targets.empty())
        return false;
    const MasterRecord* command = action->GetFirstCommand();
    if (command == nullptr || command->GetId() != kFollowUpCommandId)
        return false;
    return (action->targets.front() == GetUnit()) == own;
}

bool ConditionBehaviour602::MayCollapse() const {
    BattleUnit& unit = *GetUnit();
    const BattleActionQueue& queue = BattleManager::Instance().GetActionQueue();
    // The normal queue counts just when no priority action waits. A sub-action at the front of the
    // chosen queue postpones the collapse.
    const auto& waiting =
        queue.GetPriorityQueue().empty() ? queue.GetNormalQueue() : queue.GetPriorityQueue();
    if (!waiting.empty() && waiting.front() != nullptr && waiting.front()->isSubAction)
        return false;
    // A unit in the middle of its own action is not collapsed under it; the next turn step asks
    // again.
    if (queue.IsCurrentActor(&unit) || UnitHolds(kCollapseBlockingConditionId, false))
        return false;
    // At 0 HP the unit may go on without being released; at 5 HP it needs the release.
    if (parameters->GetCurrentHp() > 0 && !released)
        return false;
    const BattleUnitView& view = ImmobilisingSteps::RequireView(unit, kConditionId, "collapse");
    if (BattleSpriteRenderer* body = view.body.get();
        body != nullptr && !actorStateMachine->GetHoldA() && !actorStateMachine->GetHoldB() &&
        body->gameObject()->transform()->localPosition() == actorStateMachine->homePosition)
        return false;
    return !UnkilledDoomOnField();
}

// Runs once per start, since OnTurnStep calls it just while collapsed is false.
void ConditionBehaviour602::Collapse() {
    BattleUnit& unit = *GetUnit();
    // Set before the flow stops, because OnEnd starts the flow again just when this is true. Set
    // later, an exception from a step in between could leave the battle stopped.
    collapsed = true;
    ImmobilisingSteps::ZeroGauge(unit);
    HoldBattleFlow(false);
    ImmobilisingSteps::Cancel(unit);
    if (unit.IsPartyUnit())
        if (BattleSystemBase* system = BattleManager::Instance().GetBattleSystem())
            system->OnUnitBusy(unit);
    // A unit holding companion B skips the collapse state and is sent directly to the state in
    // which OnTurnStep requests the follow-up.
    actorStateMachine->RequestState(UnitHolds(kCompanionB, false) ? kFollowUpState : kCollapseState);
    ClearLook();
}

void ConditionBehaviour602::ClearLook() {
    BattleUnitView& view = ImmobilisingSteps::RequireView(*GetUnit(), kConditionId, "clear look");
    // White with alpha 0.
    const eng::Color cleared(1.0f, 1.0f, 1.0f, 0.0f);
    // Either renderer may be missing; each is tested on its own, so one still gets cleared without
    // the other.
    for (BattleSpriteRenderer* renderer : {view.body.get(), view.secondRenderer.get()})
        if (renderer != nullptr)
            renderer->SetColor(ImmobilisingSteps::kHoldColourProperty, cleared);
    if (BattleSpriteRenderer* body = view.body.get())
        body->SetFloat(kCollapseFlashProperty, 0.0f);
}

void ConditionBehaviour602::RequestFollowUp() {
    // The command list holds the records its task performs, the ability table's (as the low-HP conditions'
    // queued command does); a command-table record there has none of the columns the task reads. A missing
    // record stays a null entry of the list.
    const BattleAction::CommandList commands{RecordLookup::Find<AbilityRecord>(kFollowUpCommandId)};
    // IsFollowUpRunning later recognises this action by the id of its first command and by its
    // first target, so both have to stay in step with that test.
    BattleManager::Instance().GetRoster().RequestAction(
        std::make_shared<BattleAction>(nullptr, BattleAction::UnitList{GetUnit()}, nullptr, &commands,
                                       kFollowUpActionKind, 0, 0, 0, 1, true));
}

void ConditionBehaviour602::RemoveCompanions() {
    BattleUtility::RemoveUnitCondition(GetUnit(), kCompanionA);
    BattleUtility::RemoveUnitCondition(GetUnit(), kCompanionB);
    if (UnitHolds(kCompanionC, false))
        BattleUtility::RemoveUnitCondition(GetUnit(), kCompanionC);
}

void ConditionBehaviour602::RestoreSprites() {
    BattleUnitView& view = ImmobilisingSteps::RequireView(*GetUnit(), kConditionId, "restore sprites");
    BattleSpriteRenderer* body = view.body.get();
    // An active body is taken to mean that nothing was hidden, so the second renderer is left
    // alone as well.
    if (body == nullptr || body->gameObject()->activeSelf())
        return;
    UiExtensions::SetComponentActive(body, true);
    if (BattleSpriteRenderer* second = view.secondRenderer.get()) {
        // Just a fully transparent white tint is made opaque; a tint of another colour or alpha is
        // kept.
        if (second->GetColor(BattleSpriteRenderer::kTintColorProperty) == eng::Color(1.0f, 1.0f, 1.0f, 0.0f))
            second->SetColor(BattleSpriteRenderer::kTintColorProperty, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
        UiExtensions::SetComponentActive(second, true);
    }
}

// Moves through three phases held in collapsed and followUpQueued: waiting to collapse, waiting
// for the follow-up state, and waiting for the follow-up's end. The first two return before the
// next phase is looked at, so a step advances by one phase at most.
void ConditionBehaviour602::OnTurnStep() {
    BattleUnit& unit = *GetUnit();
    if (!collapsed) {
        if (MayCollapse())
            Collapse();
        return;
    }
    const std::int32_t state = actorStateMachine->GetCurrentState();
    if (!followUpQueued) {
        if (state == kFollowUpState) {
            RequestFollowUp();
            // Keeps later steps from requesting the action again while the actor remains in the
            // follow-up state.
            followUpQueued = true;
            // A released unit can arrive here with HP left, so the HP is brought to 0 now.
            parameters->SetCurrentHp(0);
        } else if (BattleManager::Instance().GetActionQueue().IsBusy() && state != kCollapseState) {
            // While the queue is busy, an actor that has slipped into another state is sent back
            // to the collapse; with an idle queue it is left where it is.
            actorStateMachine->RequestState(kCollapseState);
        }
        return;
    }
    // Another unit's follow-up delays this clean-up, even if this actor's state would allow it.
    if (IsFollowUpRunning(false) || !FollowUpEndAllowed(state))
        return;
    if (!unit.IsPartyUnit()) {
        // A foe finishes just while its own follow-up is the current action; a party unit goes on
        // without this test.
        if (!IsFollowUpRunning(true))
            return;
        unit.GetMotionControl()->SetMotion(7);
    }
    // The companions go before the condition itself, and the sprites are restored last.
    RemoveCompanions();
    BattleUtility::RemoveUnitCondition(&unit, kConditionId);
    RestoreSprites();
    parameters->SetInactive(false);
}

}  // namespace game
