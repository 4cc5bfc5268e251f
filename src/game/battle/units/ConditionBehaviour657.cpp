/*
 * Hides a unit and holds it still, then reverses both. The hold, the cancelled actions and the
 * gauge are handled before the view is tested, so a unit without a view still gets them.
 */
#include "game/battle/units/ConditionBehaviour657.h"

#include "engine/math/Color.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/core/UiExtensions.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

void ConditionBehaviour657::OnStart() {
    SetConditionId(kConditionId);
    BattleUnit& unit = *GetUnit();
    ConditionUnitParts::Hold(unit, true);
    BattleUtility::CancelUnitActions(unit, 0);
    if (BattleUnitView* view = ConditionUnitParts::View(&unit)) {
        // The body is deactivated as an object while the second renderer is only disabled, so the
        // end must undo each in its own way.
        if (view->body)
            UiExtensions::SetComponentActive(view->body.get(), false);
        if (view->secondRenderer)
            view->secondRenderer->set_enabled(false);
    }
}

void ConditionBehaviour657::OnEnd() {
    BattleUnit& unit = *GetUnit();
    ConditionUnitParts::Hold(unit, false);
    StopConditionEffect();
    ConditionUnitParts::RestartGauge(unit);
    BattleUnitView* view = ConditionUnitParts::View(&unit);
    if (view == nullptr)
        return;
    if (view->secondRenderer)
        view->secondRenderer->set_enabled(true);
    if (BattleSpriteRenderer* body = view->body.get()) {
        UiExtensions::SetComponentActive(body, true);
        // Showing the body does not reset its shader values, so fade and tint are written too.
        body->SetFloat(BattleSpriteRenderer::kFadeLevelProperty, 1.0f);
        body->SetColor(BattleSpriteRenderer::kTintColorProperty, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
}

}  // namespace game
