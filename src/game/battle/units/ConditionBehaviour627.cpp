/*
 * Ties the unit to its linked unit and moves HP from one to the other on a timer. The start
 * captures the body sizes, an anchor point and the linked unit's facing; the update reuses them to
 * swap sides and runs the drain clock. The end lowers the busy count and puts back the local
 * position saved at the start.
 */
#include "game/battle/units/ConditionBehaviour627.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/RandomUtil.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

constexpr std::int32_t kDrainIntervalType = 3;

eng::Vector3 DrainBodySize(const BattleUnitView& view) {
    return view.body ? view.body->GetSpriteBounds().size : eng::Vector3{};
}

void SetDrainSecondTint(BattleUnitView& view, float alpha) {
    if (BattleSpriteRenderer* second = view.secondRenderer.get())
        second->SetColor(BattleSpriteRenderer::kTintColorProperty, eng::Color(1.0f, 1.0f, 1.0f, alpha));
}

}  // namespace

void ConditionBehaviour627::OnStart() {
    BattleUnit& unit = *GetUnit();
    ImmobilisingSteps::Busy(unit, true);
    interval = BattleUtility::GetGaugeSpeed(unit, kDrainIntervalType);
    BattleUnitView& view = ImmobilisingSteps::RequireView(unit, kConditionId, "place beside the linked unit");
    // Saved before Reposition moves the view, and in local space, since the end writes it back
    // through the local position while Reposition writes a world position.
    savedPosition = view.transform()->localPosition();
    if (BattleUnit* linked = unit.GetLinkedUnit()) {
        BattleUnitView& linkedView = ImmobilisingSteps::RequireView(*linked, kConditionId, "linked view");
        linkedSize = DrainBodySize(linkedView);
        ownSize = DrainBodySize(view);
        // The anchor is taken once, so only a change of facing moves the view later. With the
        // linked view at y 0, body heights of 100 and 40 give 100 - 20 - 2 = 78.
        anchor = linkedView.transform()->position();
        anchor.y += linkedSize.y - ownSize.y / 2.0f - 2.0f;
        anchor.z += 0.1f;
        side = linked->GetFacing();
        Reposition();
    }
    SetDrainSecondTint(view, 0.0f);
    ImmobilisingSteps::RequireMotion(unit, kConditionId, "motion value").TrySetMotionValue(0, false);
}

void ConditionBehaviour627::Reposition() {
    BattleUnitView& view = ImmobilisingSteps::RequireView(*GetUnit(), kConditionId, "reposition");
    // Widths of 80 and 40 give 40 - 5 = 35, so the view stands at anchor.x - 35 for side 1 and at
    // anchor.x + 35 for any other side.
    const float offset = linkedSize.x / 2.0f - ownSize.x / 8.0f;
    eng::Vector3 position = anchor;
    position.x += side == 1 ? -offset : offset;
    view.transform()->set_position(position);
}

void ConditionBehaviour627::OnUpdate() {
    BattleUnit& unit = *GetUnit();
    BattleUnit* linked = unit.GetLinkedUnit();
    if (linked != nullptr && linked->GetFacing() != side) {
        side = linked->GetFacing();
        Reposition();
    }
    elapsed += eng::Time::deltaTime();
    if (elapsed < interval)
        return;
    Drain(RandomUtil::RangeInclusiveFrom(kDrainMin, kDrainMax));
    // Read again after each drain, so a changed gauge speed counts from the next interval; time
    // past the old interval is dropped, not carried over.
    interval = BattleUtility::GetGaugeSpeed(unit, kDrainIntervalType);
    elapsed = 0.0f;
}

void ConditionBehaviour627::Drain(std::int32_t amount) {
    BattleUnit& unit = *GetUnit();
    BattleUtility::ShowHpPopup(&unit, amount, false, false);
    BattleUnitStatus& own = *unit.GetParameters();
    // The unit pays even when nobody can receive: with no linked unit, or one at 0 HP, the amount
    // is simply lost.
    own.SetCurrentHp(own.GetCurrentHp() - amount);
    BattleUnit* linked = unit.GetLinkedUnit();
    BattleUnitStatus* other = linked != nullptr ? linked->GetParameters() : nullptr;
    if (other == nullptr || other->GetCurrentHp() <= 0)
        return;
    BattleUtility::ShowHpPopup(linked, amount, true, false);
    other->SetCurrentHp(other->GetCurrentHp() + amount);
}

void ConditionBehaviour627::OnEnd() {
    BattleUnit& unit = *GetUnit();
    ImmobilisingSteps::Busy(unit, false);
    BattleUnitView& view = ImmobilisingSteps::RequireView(unit, kConditionId, "end");
    view.transform()->set_localPosition(savedPosition);
    SetDrainSecondTint(view, 132.0f / 255.0f);
}

}  // namespace game
