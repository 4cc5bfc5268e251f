/*
 * Supplies the start value and the outcome of a countdown whose ticking lives in the base class.
 * Each path through Resolve marks the countdown done.
 */
#include "game/battle/units/ConditionBehaviour609.h"

#include "game/battle/core/BattleResourceSet.h"
#include "game/core/RandomUtil.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/system/config/ConfigManager.h"

namespace game {

std::int32_t ConditionBehaviour609::StartValue() {
    return RandomUtil::RangeInclusiveFrom(kLowestStart, kHighestStart);
}

void ConditionBehaviour609::Resolve() {
    if (HoldsGuardItem()) {
        BattleUtility::RemoveUnitCondition(GetUnit(), kConditionId);
        ShowPopup(0, false, true);
        countdownDone = true;
        return;
    }
    // Reached only without the guard item, and done before the revival check, so the resources are
    // handed over whether the unit revives or goes down.
    HandOverResources();
    if (ConfigManager::GetVariantId() == kVariantSix && Status().CanRevive()) {
        Revive();
        BattleUtility::RemoveUnitCondition(GetUnit(), kConditionId);
        countdownDone = true;
        return;
    }
    KnockOut(kDownCondition);
    countdownDone = true;
}

}  // namespace game
