/*
 * Restores what a unit shows when its knock-out ends. Register hands Revive to the knock-out
 * behaviour, which has to happen before the first revival for these steps to run. Revive then
 * takes one of two paths: a short one for party units, and a longer one for foes through
 * renderers, slot script, tint and actor state.
 */
#include "game/battle/units/KnockOutViewSteps.h"

#include "engine/math/Color.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/ConditionBehaviour5.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/EnemyBattleUnit.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/UiExtensions.h"
#include "game/event/manager/EventManager.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

void KnockOutViewSteps::Register() {
    ConditionBehaviour5::SetViewRevival(&KnockOutViewSteps::Revive);
}

void KnockOutViewSteps::Revive(BattleUnit& unit) {
    BattleUnitView* view = ConditionUnitParts::View(&unit);
    if (unit.IsPartyUnit()) {
        if (view != nullptr && view->secondRenderer)
            UiExtensions::SetComponentActive(view->secondRenderer.get(), true);
        // Party units stop here, so none of the script, tint or state steps below touch them.
        return;
    }
    if (view != nullptr) {
        for (BattleSpriteRenderer* piece : {view->body.get(), view->secondRenderer.get()})
            if (piece != nullptr)
                piece->set_enabled(true);
    }
    // The script and the actor request further down do not depend on the view. The cast keeps
    // units of other classes out, as only EnemyBattleUnit has the slot, and without an event
    // manager no script starts.
    if (const auto* foe = dynamic_cast<const EnemyBattleUnit*>(&unit);
        foe != nullptr && EventManager::HasInstance())
        EventManager::Instance()->StartSlotScript(foe->slot);
    if (view != nullptr && view->body)
        view->body->SetColor(BattleSpriteRenderer::kTintColorProperty, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // A missing controller or state machine is passed over, unlike in the immobilising steps,
    // where it throws.
    if (UnitMotionController* motion = ConditionUnitParts::Motion(&unit))
        if (ActorStateMachineBase* actor = motion->GetActorStateMachine())
            actor->RequestState(kRevivedEnemyState);
}

}  // namespace game
