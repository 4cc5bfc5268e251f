/*
 * Holds a unit while the condition's effect plays and, under condition 602, finishes the collapse
 * once that effect is over. waitingForEffect carries the choice from the start to the update,
 * which does its work once and then idles.
 */
#include "game/battle/units/ConditionBehaviour660.h"

#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionBehaviour602.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

namespace {

BattleSpriteRenderer* ReleaseBody(const BattleUnit& unit) {
    BattleUnitView* view = ConditionUnitParts::View(&unit);
    return view != nullptr ? view->body.get() : nullptr;
}

}  // namespace

void ConditionBehaviour660::OnStart() {
    BattleUnit& unit = *GetUnit();
    BattleSpriteRenderer* body = ReleaseBody(unit);
    // Read before the effect is loaded and the unit held, so the tint given back later is the one
    // from before this condition; white stands in when there is no body.
    savedColour = body != nullptr ? body->GetColor(BattleSpriteRenderer::kTintColorProperty)
                                  : eng::Color(1.0f, 1.0f, 1.0f, 1.0f);
    LoadConditionEffect(kConditionId);
    ConditionUnitParts::PlayEffectSound(unit, GetEffectAssetRecordId());
    ConditionUnitParts::ReportDefeatOnce(unit);
    if (UnitHolds(kCollapseConditionId, true))
        waitingForEffect = true;
    else if (unit.IsPartyUnit())
        ImmobilisingSteps::RequireMotion(unit, kConditionId, "force-22").SetForceState22(true);
    ImmobilisingSteps::Hold(unit, kConditionId);
}

void ConditionBehaviour660::OnUpdate() {
    if (!waitingForEffect)
        return;
    // A failed load counts as done, so the load itself cannot keep the unit waiting; the effect
    // must also be reported as finished.
    const bool loadDone = !IsWaitingForEffect() || IsEffectLoaded() || IsEffectLoadFailed();
    if (!loadDone || !IsConditionEffectFinished(kConditionId))
        return;
    waitingForEffect = false;
    BattleUnit& unit = *GetUnit();
    for (const auto& behaviour : unit.GetConditionBehaviours())
        if (auto* collapse = dynamic_cast<ConditionBehaviour602*>(behaviour.get())) {
            collapse->SetReleased(true);
            break;
        }
    ImmobilisingSteps::ColourChange(unit, kConditionId);
    // Comes after ColourChange so that the saved tint is the last one written.
    if (BattleSpriteRenderer* body = ReleaseBody(unit))
        body->SetColor(BattleSpriteRenderer::kTintColorProperty, savedColour);
}

void ConditionBehaviour660::OnEnd() {
    BattleUnit& unit = *GetUnit();
    StopConditionEffect();
    ImmobilisingSteps::Lock(unit, kConditionId, false);
    ImmobilisingSteps::Busy(unit, false);
    ImmobilisingSteps::ZeroGauge(unit);
}

}  // namespace game
