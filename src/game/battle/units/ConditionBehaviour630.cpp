/*
 * Takes the choice of actions away from a unit and gives it back at the end. The start settles
 * which of three paths applies (foe, transformed member, plain member) and keeps the side in
 * isParty_, which the end uses to undo the matching steps. The effect starts before the paths
 * split and is stopped after they meet again, so each path has both.
 */
#include "game/battle/units/ConditionBehaviour630.h"

#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/battle/units/UnitVisualSwitch.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/config/ConfigManager.h"

namespace game {

bool ConditionBehaviour630::IsTransformed() const {
    // Skips empty entries and this behaviour itself, so the answer rests on the unit's other
    // behaviours.
    for (const auto& behaviour : GetUnit()->GetConditionBehaviours())
        if (behaviour != nullptr && behaviour.get() != this &&
            behaviour->GetConditionId() == kTransformCondition)
            return true;
    return false;
}

void ConditionBehaviour630::OnStart() {
    BattleUnit& unit = *GetUnit();
    isParty_ = unit.IsPartyUnit();
    PlayConditionEffect(kConditionId);
    if (!isParty_) {
        UnitVisualSwitch::Change(unit, true);
        BattleUtility::RetargetActionsIfBusy(unit);
        return;
    }
    if (IsTransformed()) {
        ConditionControlTakeOver::Install(unit, {TakeOverKind::kTransformMode, 1});
        return;
    }
    // Dropped before the random control is installed, so an action chosen earlier does not stay
    // waiting; this is done only when the rule mode is 0.
    if (ConfigManager::GetRuleMode3() == 0)
        if (BattleSystemBase* system = BattleManager::Instance().GetBattleSystem())
            system->CancelWaitingAction(unit);
    ConditionControlTakeOver::Install(unit, {TakeOverKind::kRandomCommands});
}

void ConditionBehaviour630::OnEnd() {
    BattleUnit& unit = *GetUnit();
    if (isParty_) {
        // Asked anew, as the transformation may have come or gone since the start; without it the
        // normal control is restored.
        if (IsTransformed())
            ConditionControlTakeOver::Install(unit, {TakeOverKind::kTransformMode, 0});
        else
            ConditionControlTakeOver::RestoreNormal(unit);
        if (UnitMotionController* motion = ConditionUnitParts::Motion(&unit))
            motion->SetTurned(false);
        if (const BattleUnitStatus* status = unit.GetParameters();
            status != nullptr && BattleUtility::UnitHasConditionId(*status, kRepeatCondition))
            BattleUtility::RemoveUnitCondition(&unit, kRepeatCondition);
    } else {
        ConditionControlTakeOver::RestoreNormal(unit);
        UnitVisualSwitch::Change(unit, false);
    }
    BattleUtility::CancelUnitActions(unit, 0);
    StopConditionEffect();
}

}  // namespace game
