/*
 * Empties the unit's HP and MP, stops it and makes its view vanish, then on the end frees it and
 * brings back part of the look. A missing status or view skips only the steps that need it, so the
 * busy count and the cancelled actions apply either way.
 */
#include "game/battle/units/ConditionBehaviour628.h"

#include "engine/math/Color.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/core/UiExtensions.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

// About 0.52, so the second renderer comes back roughly half transparent.
constexpr float kEndAlpha = 132.0f / 255.0f;

}  // namespace

void ConditionBehaviour628::OnStart() {
    BattleUnit& unit = *GetUnit();
    if (BattleUnitStatus* status = unit.GetParameters()) {
        status->SetCurrentHp(0);
        status->SetCurrentMp(0);
    }
    unit.ChangeBusyCount(true);
    // Remembered so that OnEnd lowers the busy count only after a start raised it.
    busyRaised_ = true;
    BattleUtility::CancelUnitActions(unit, 0);
    BattleUnitView* view = ConditionUnitParts::View(&unit);
    if (view == nullptr)
        return;
    if (BattleSpriteRenderer* second = view->secondRenderer.get()) {
        const eng::Color clear(1.0f, 1.0f, 1.0f, 0.0f);
        second->SetColor(BattleSpriteRenderer::kTintColorProperty, clear);
        second->SetColor(BattleSpriteRenderer::kBodyColorProperty, clear);
        second->SetFloat(BattleSpriteRenderer::kFadeLevelProperty, 0.0f);
        second->SetFloat(BattleSpriteRenderer::kBlendSwitchProperty, 0.0f);
    }
    if (view->body)
        UiExtensions::SetComponentActive(view->body.get(), false);
}

void ConditionBehaviour628::OnEnd() {
    BattleUnit& unit = *GetUnit();
    // The start takes no motion lock, so the end releases none: a lock another condition holds stays.
    if (busyRaised_)
        unit.ChangeBusyCount(false);
    // Cleared so that a second end without a new start cannot lower a count held by something
    // else.
    busyRaised_ = false;
    ConditionUnitParts::RestartGauge(unit);
    if (BattleUnitView* view = ConditionUnitParts::View(&unit); view != nullptr && view->secondRenderer)
        view->secondRenderer->SetColor(BattleSpriteRenderer::kTintColorProperty,
                                       eng::Color(1.0f, 1.0f, 1.0f, kEndAlpha));
}

}  // namespace game
