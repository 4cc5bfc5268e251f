/*
 * Takes a unit out of play while the condition holds and returns it afterwards. The start reports
 * the defeat, settles the pose through condition 602's behaviour or the motion control, holds the
 * unit and then hides it; the end releases the hold, restarts the gauge and restores the look.
 * Both tolerate a missing unit, status or view by skipping the steps that need it.
 */
#include "game/battle/units/ConditionBehaviour659.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "game/battle/core/BattleDropTable.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRewardTally.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionBehaviour602.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/core/UiExtensions.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

constexpr std::int32_t kCancelEmptyingGauge = 1;

// The condition 602 behaviour among the unit's behaviours; null without one.
ConditionBehaviour602* CollapseBehaviourOf(const BattleUnit& unit) {
    // dynamic_cast gives null for an empty entry, so no separate null test is needed; the first
    // match wins.
    for (const auto& behaviour : unit.GetConditionBehaviours())
        if (auto* found = dynamic_cast<ConditionBehaviour602*>(behaviour.get()))
            return found;
    return nullptr;
}

void SetPieceShown(BattleSpriteRenderer* piece, bool shown) {
    if (piece != nullptr)
        UiExtensions::SetComponentActive(piece, shown);
}

}  // namespace

void ConditionBehaviour659::OnStart() {
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    ConditionUnitParts::ReportDefeatOnce(*unit);
    // With 602 on the unit but no behaviour of it found, neither step runs: the motion hold is for
    // units without 602 only.
    if (HasCondition602()) {
        if (ConditionBehaviour602* collapse = CollapseBehaviourOf(*unit))
            collapse->SetReleased(true);
    } else if (BattleUnit::MotionControl* motion = unit->GetMotionControl()) {
        motion->SetHold(true, 0);
    }
    ConditionUnitParts::Hold(*unit, true);
    BattleUtility::CancelUnitActions(*unit, kCancelEmptyingGauge);
    ApplyHiddenLook();
}

void ConditionBehaviour659::ApplyHiddenLook() {
    BattleUnitView* view = ConditionUnitParts::View(GetUnit());
    if (view == nullptr)
        return;
    if (BattleSpriteRenderer* second = view->secondRenderer.get())
        second->SetColor(BattleSpriteRenderer::kTintColorProperty, eng::Color(1.0f, 1.0f, 1.0f, 0.0f));
    // The second renderer is only made transparent and stays active; the body is switched off.
    SetPieceShown(view->body.get(), false);
}

void ConditionBehaviour659::OnEnd() {
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    ConditionUnitParts::Hold(*unit, false);
    ConditionUnitParts::RestartGauge(*unit);
    RestoreLook();
    if (BattleUnitStatus* status = unit->GetParameters())
        status->SetHoldFlag(false);
}

void ConditionBehaviour659::RestoreLook() {
    // Only the look is skipped for a knocked-out unit; OnEnd has already released the hold and
    // still clears the hold flag afterwards.
    if (BattleUtility::UnitHasConditionMatching(GetUnit(), kKnockedOutCondition))
        return;
    BattleUnitView* view = ConditionUnitParts::View(GetUnit());
    if (view == nullptr)
        return;
    const eng::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    for (BattleSpriteRenderer* piece : {view->secondRenderer.get(), view->body.get()}) {
        if (piece == nullptr)
            continue;
        piece->SetColor(BattleSpriteRenderer::kTintColorProperty, white);
        // Written along with the tint because another condition may have changed it; the start
        // here touches only the second renderer's tint.
        piece->SetColor(BattleSpriteRenderer::kBodyColorProperty, white);
        SetPieceShown(piece, true);
    }
}

bool ConditionBehaviour659::HasCondition602() const {
    return BattleUtility::UnitHasConditionMatching(GetUnit(), kCollapseCondition);
}

}  // namespace game
