/*
 * Carries out the single steps from which the immobilising conditions build their start and end.
 * The steps keep no state here: locks, busy count, colours and motion all live on the unit and its
 * parts. Steps that need the motion controller or the view fetch it through the Require functions,
 * which throw instead of returning null. Every raise of the lock or busy count needs its matching
 * lowering, or the unit stays held.
 */
#include "game/battle/units/ImmobilisingSteps.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/math/Color.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

std::string ImmobilisingSteps::Describe(const BattleUnit& unit, std::int32_t conditionId, const char* step) {
    return "condition " + std::to_string(conditionId) + " (" + step + ") on the " +
           BattleUtility::DescribeUnit(unit);
}

UnitMotionController& ImmobilisingSteps::RequireMotion(BattleUnit& unit, std::int32_t conditionId,
                                                       const char* step) {
    // The cast gives null both when the unit has no motion control and when its control is of
    // another class, so both cases end in the same error.
    auto* motion = dynamic_cast<UnitMotionController*>(unit.GetMotionControl());
    if (motion == nullptr)
        throw eng::NullReferenceException(Describe(unit, conditionId, step) +
                                          ": the unit has no motion controller");
    return *motion;
}

BattleUnitView& ImmobilisingSteps::RequireView(BattleUnit& unit, std::int32_t conditionId, const char* step) {
    BattleUnitView* view = ConditionUnitParts::View(&unit);
    if (view == nullptr)
        throw eng::NullReferenceException(Describe(unit, conditionId, step) + ": the unit has no unit view");
    return *view;
}

void ImmobilisingSteps::Lock(BattleUnit& unit, std::int32_t conditionId, bool increment) {
    // The step name follows the direction, so an error tells whether the start or the end of the
    // condition failed.
    RequireMotion(unit, conditionId, increment ? "lock" : "unlock").PushLock(increment);
}

void ImmobilisingSteps::Busy(BattleUnit& unit, bool increment) {
    unit.ChangeBusyCount(increment);
}

// The lock goes first because it is the step that throws when the motion controller is absent; the
// busy count is then still unraised and no action has been cancelled. The condition's end has to
// undo the lock and the busy count itself, as no counterpart does both.
void ImmobilisingSteps::Hold(BattleUnit& unit, std::int32_t conditionId) {
    Lock(unit, conditionId, true);
    Busy(unit, true);
    Cancel(unit);
}

void ImmobilisingSteps::Cancel(BattleUnit& unit) {
    BattleUtility::CancelUnitActions(unit, 0);
}

void ImmobilisingSteps::ZeroGauge(BattleUnit& unit) {
    // Only the gauge time system keeps gauges; the base (and the turn-order system) does nothing here.
    if (BattleSystemBase* system = BattleManager::Instance().GetBattleSystem())
        system->SetGauge(unit, 0.0f);
}

void ImmobilisingSteps::ColourChange(BattleUnit& unit, std::int32_t conditionId) {
    BattleUnitView& view = RequireView(unit, conditionId, "colour change");
    const eng::Color held(1.0f, 1.0f, 1.0f, 0.0f);
    // The order of this array is the order of both passes below: the colour reaches both renderers
    // before either gets its amount. Either entry may be null, but a missing view has already
    // thrown above.
    BattleSpriteRenderer* renderers[] = {view.body.get(), view.secondRenderer.get()};
    for (BattleSpriteRenderer* renderer : renderers)
        if (renderer != nullptr)
            renderer->SetColor(kHoldColourProperty, held);
    for (BattleSpriteRenderer* renderer : renderers)
        if (renderer != nullptr)
            renderer->SetFloat(kHoldAmountProperty, 0.0f);
}

void ImmobilisingSteps::ActorState(BattleUnit& unit, std::int32_t conditionId, std::int32_t state) {
    // Two different errors can arise here: RequireMotion throws when the controller is absent, and
    // the check below when the controller has no state machine.
    ActorStateMachineBase* actor = RequireMotion(unit, conditionId, "actor state").GetActorStateMachine();
    if (actor == nullptr)
        throw eng::NullReferenceException(Describe(unit, conditionId, "actor state") +
                                          ": the unit has no actor state machine");
    actor->RequestState(state);
}

void ImmobilisingSteps::ResetMotion(BattleUnit& unit, std::int32_t conditionId) {
    // The controller is looked up once, so a unit without one throws before either the motion or
    // the mode has changed.
    UnitMotionController& motion = RequireMotion(unit, conditionId, "reset motion");
    motion.TrySetMotionValue(0, false);
    motion.SetMode(0);
}

}  // namespace game
