/*
 * Holds a unit while an effect watch runs, then kills it once. The start notes whether the unit
 * was acting and stops its actions; the updates advance the watch until its Done step removes the
 * condition and zeroes the HP. The end undoes the lock and busy state and uses the note to decide
 * whether the motion is reset.
 */
#include "game/battle/units/ConditionBehaviour679.h"

#include "engine/core/Time.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

constexpr std::int32_t kDoomCancelMode = 1;
constexpr std::int32_t kDoomFoeMotion = 4;

}  // namespace

void ConditionBehaviour679::OnStart() {
    BattleUnit& unit = *GetUnit();
    LoadConditionEffect(kConditionId);
    ConditionUnitParts::PlayEffectSound(unit, GetEffectAssetRecordId());
    ImmobilisingSteps::Lock(unit, kConditionId, true);
    ImmobilisingSteps::Busy(unit, true);
    // Must be read before the cancel below, which could take the unit out of the queue and lose
    // the answer OnEnd needs.
    wasInQueue = BattleManager::Instance().GetActionQueue().IsUnitActing(&unit);
    BattleUtility::CancelUnitActions(unit, kDoomCancelMode);
    unit.GetParameters()->SetInactive(true);
}

void ConditionBehaviour679::OnUpdate() {
    if (killed)
        return;
    BattleUnit& unit = *GetUnit();
    switch (watch.Advance(unit, kConditionId, IsEffectLoadFailed(), eng::Time::deltaTime())) {
        case ConditionEffectWatch::Step::Finished:
            // This step does not kill: it returns, and the kill waits for a later update in which
            // the watch reports Done.
            if (BattleUtility::IsNotPartyUnit(&unit))
                ImmobilisingSteps::RequireMotion(unit, kConditionId, "doom motion").SetMotion(kDoomFoeMotion);
            return;
        case ConditionEffectWatch::Step::Done:
            // The condition comes off before the HP reaches 0, and killed then keeps later updates
            // from advancing the watch or killing again.
            BattleUtility::RemoveUnitCondition(&unit, kConditionId);
            unit.GetParameters()->SetCurrentHp(0);
            killed = true;
            return;
        case ConditionEffectWatch::Step::Waiting:
            return;
    }
}

void ConditionBehaviour679::OnEnd() {
    BattleUnit& unit = *GetUnit();
    StopConditionEffect();
    ImmobilisingSteps::ZeroGauge(unit);
    ImmobilisingSteps::Lock(unit, kConditionId, false);
    ImmobilisingSteps::Busy(unit, false);
    if (wasInQueue)
        ImmobilisingSteps::ResetMotion(unit, kConditionId);
}

}  // namespace game
