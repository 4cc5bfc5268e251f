/*
 * Stops two kinds of timed condition on a unit for as long as it is held, then puts the unit back
 * into ordinary play. The start only pauses; the end resumes the timers first and then tidies up
 * the waiting action, the actor flag and a foe's tint.
 */
#include "game/battle/units/ConditionBehaviour420.h"

#include "engine/math/Color.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/TimedConditionBehaviours.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionBehaviour10.h"
#include "game/battle/units/ConditionBehaviour407.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/battle/units/UnitMotionController.h"

namespace game {

// Walks the unit's whole behaviour list and passes the flag on by concrete type. Another timed
// behaviour would keep running until it gets a branch of its own here.
void ConditionBehaviour420::PauseTimed(bool paused) {
    for (const auto& behaviour : GetUnit()->GetConditionBehaviours()) {
        if (auto* regen = dynamic_cast<ConditionBehaviour10*>(behaviour.get()))
            regen->SetPaused(paused);
        else if (auto* poison = dynamic_cast<ConditionBehaviour407*>(behaviour.get()))
            poison->SetPaused(paused);
    }
}

void ConditionBehaviour420::OnStart() {
    SetConditionId(kConditionId);
    PauseTimed(true);
}

void ConditionBehaviour420::OnEnd() {
    BattleUnit& unit = *GetUnit();
    PauseTimed(false);
    if (BattleSystemBase* system = BattleManager::Instance().GetBattleSystem())
        system->CancelWaitingAction(unit);
    // Either condition is enough. A unit whose motion controller has no actor skips the flag and
    // goes on to the tint.
    if (UnitHolds(5, true) || UnitHolds(34, true))
        if (ActorStateMachineBase* actor =
                ImmobilisingSteps::RequireMotion(unit, kConditionId, "actor flag").GetActorStateMachine())
            actor->holdB = false;
    if (!unit.IsPartyUnit()) {
        BattleUnitView& view = ImmobilisingSteps::RequireView(unit, kConditionId, "tint");
        // A foe without a body renderer throws here, after the timers have been resumed.
        if (view.body == nullptr)
            throw eng::NullReferenceException(ImmobilisingSteps::Describe(unit, kConditionId, "tint") +
                                              ": the view has no body renderer");
        view.body->SetColor(kTintColourProperty, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
        view.body->SetFloat(kTintAmountProperty, 1.0f);
    }
}

}  // namespace game
