/*
 * Stops the action queue for the length of one effect. The start makes the unit busy, forces its
 * motion state and raises the queue's hold flag; the stack clock then advances the watch until it
 * reports Done, drops the hold and removes the condition. The end undoes the busy and forced
 * states, restores the look and refills the HP unless condition 34 is held.
 */
#include "game/battle/units/ConditionBehaviour680.h"

#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/UiExtensions.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

constexpr std::int32_t k680FoeReturnMotion = 7;

}  // namespace

void ConditionBehaviour680::OnStart() {
    BattleUnit& unit = *GetUnit();
    ImmobilisingSteps::Busy(unit, true);
    ImmobilisingSteps::RequireMotion(unit, kConditionId, "force-22").SetForceState22(true);
    BattleManager::Instance().GetActionQueue().SetHoldFlag(true);
    LoadConditionEffect(kConditionId);
    ConditionUnitParts::PlayEffectSound(unit, GetEffectAssetRecordId());
}

void ConditionBehaviour680::OnStackClock() {
    // played_ is tested first, so once the effect has played the watch is no longer advanced and
    // the removal below cannot run twice. Any step other than Done just waits for the next call.
    if (played_ || watch.Advance(*GetUnit(), kConditionId, IsEffectLoadFailed(), eng::Time::deltaTime()) !=
                       ConditionEffectWatch::Step::Done)
        return;
    // The effect has played: the queue goes on, so that its idle step can end the behaviour of the record
    // taken off here (the end, which would release the hold, comes only from that step).
    played_ = true;
    BattleManager::Instance().GetActionQueue().SetHoldFlag(false);
    BattleUtility::RemoveUnitCondition(GetUnit(), kConditionId);
}

void ConditionBehaviour680::OnEnd() {
    BattleUnit& unit = *GetUnit();
    ImmobilisingSteps::Busy(unit, false);
    ImmobilisingSteps::RequireMotion(unit, kConditionId, "force-22").SetForceState22(false);
    // After a normal run the flag is already false. The call matters when the behaviour ends
    // before its effect has played, as the queue would otherwise stay held.
    BattleManager::Instance().GetActionQueue().SetHoldFlag(false);
    RestoreLook();
    // A unit holding 34 keeps its current HP; any other leaves with its maximum, so one at 1 of
    // 500 ends at 500.
    if (!UnitHolds(kKeepsHpConditionId, true)) {
        BattleUnitStatus& parameters = *unit.GetParameters();
        parameters.SetCurrentHp(parameters.GetMaxHp());
    }
}

void ConditionBehaviour680::RestoreLook() {
    BattleUnit& unit = *GetUnit();
    BattleUnitView& view = ImmobilisingSteps::RequireView(unit, kConditionId, "restore look");
    // The party branch returns early, so the renderer, tint and motion steps further down apply to
    // foes.
    if (unit.IsPartyUnit()) {
        unit.TrySetMotionValue(0);
        if (BattleSpriteRenderer* second = view.secondRenderer.get())
            UiExtensions::SetComponentActive(second, true);
        return;
    }
    // Either renderer may be missing, so both are tested for null before use.
    for (BattleSpriteRenderer* renderer : {view.body.get(), view.secondRenderer.get()})
        if (renderer != nullptr)
            renderer->set_enabled(true);
    // Opaque white replaces whatever tint the body had when the condition ended.
    if (BattleSpriteRenderer* body = view.body.get())
        body->SetColor(BattleSpriteRenderer::kTintColorProperty, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    ImmobilisingSteps::RequireMotion(unit, kConditionId, "restore look").SetMotion(k680FoeReturnMotion);
}

}  // namespace game
