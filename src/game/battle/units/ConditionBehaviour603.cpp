/*
 * Freezes and tints a unit while the condition lasts, then releases it. The start and the end both
 * go through SetHeld, so the animation switch and the counted hold stay paired. The body's
 * material is looked up afresh each time, and a unit that isn't drawn goes without the tint.
 */
#include "game/battle/units/ConditionBehaviour603.h"

#include <fmt/format.h>

#include "engine/math/Color.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/core/log/Log.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

constexpr std::int32_t kCancelKeepingGauge = 0;

// Takes channels on a 0 to 255 scale and divides them down to the 0 to 1 range, so 40 becomes
// about 0.157 and 255 becomes 1.
eng::Color HoldColour(float r, float g, float b, float a) {
    return eng::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

// The body's material, when the unit is drawn.
BattleSpriteRenderer* HeldBody(const BattleUnit* unit) {
    BattleUnitView* view = ConditionUnitParts::View(unit);
    return view != nullptr ? view->body.get() : nullptr;
}

}  // namespace

// The hold is counted, so each call with true needs one matching call with false; a second true
// would keep the unit held after the end.
void ConditionBehaviour603::SetHeld(bool held) {
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    if (BattleUnitView* view = ConditionUnitParts::View(unit))
        view->alwaysAnimate = !held;
    ConditionUnitParts::Hold(*unit, held);
}

void ConditionBehaviour603::OnStart() {
    SetConditionId(kConditionId);
    SetHeld(true);
    Log::Instance().Write(LogLevel::General, fmt::format("Battle: {} is held still, tinted blue",
                                                         BattleCommandFlow::DescribeUnit(GetUnit())));
    PlayConditionEffect(kConditionId);
    if (BattleUnit* unit = GetUnit())
        BattleUtility::CancelUnitActions(*unit, kCancelKeepingGauge);
    SetMarkFlag(true);
    if (BattleSpriteRenderer* body = HeldBody(GetUnit())) {
        body->SetColor(BattleSpriteRenderer::kTintColorProperty, HoldColour(40, 40, 200, 255));
        body->SetColor(BattleSpriteRenderer::kBodyColorProperty, HoldColour(226, 221, 208, 0));
        // The tint colours are written first and the blend switched on after them; the end sets
        // this same switch back to 0.
        body->SetFloat(BattleSpriteRenderer::kBlendSwitchProperty, 1.0f);
    }
}

void ConditionBehaviour603::OnEnd() {
    SetHeld(false);
    Log::Instance().Write(LogLevel::General, fmt::format("Battle: {} is held no longer",
                                                         BattleCommandFlow::DescribeUnit(GetUnit())));
    StopConditionEffect();
    // The gauge restarts only after SetHeld(false) has taken this hold off.
    if (BattleUnit* unit = GetUnit())
        ConditionUnitParts::RestartGauge(*unit);
    if (BattleSpriteRenderer* body = HeldBody(GetUnit())) {
        body->SetColor(BattleSpriteRenderer::kTintColorProperty, HoldColour(1, 1, 1, 0));
        body->SetFloat(BattleSpriteRenderer::kBlendSwitchProperty, 0.0f);
    }
}

}  // namespace game
