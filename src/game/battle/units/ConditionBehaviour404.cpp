/*
 * Settles the end of the countdown by trying the outcomes in order: guard item, revival in variant
 * 6, knock-out. Each path goes through Finish, which marks the countdown as done and takes back
 * the granted condition.
 */
#include "game/battle/units/ConditionBehaviour404.h"

#include "game/battle/core/BattleResourceSet.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/ConditionRules.h"
#include "game/system/config/ConfigManager.h"

namespace game {

void ConditionBehaviour404::Resolve() {
    if (HoldsGuardItem()) {
        BattleUtility::RemoveUnitCondition(GetUnit(), kConditionId);
        ShowPopup(0, false, true);
        Finish();
        return;
    }
    if (ConfigManager::GetVariantId() == kVariantSix) {
        // The handover comes before the revival test, so it also happens for a unit that cannot
        // revive and goes on to be knocked out.
        HandOverResources();
        if (Status().CanRevive()) {
            Revive();
            BattleUtility::RemoveUnitCondition(GetUnit(), kConditionId);
            Finish();
            return;
        }
    }
    KnockOut(kDownCondition);
    Finish();
}

void ConditionBehaviour404::Finish() {
    countdownDone = true;
    ConditionRules::RemoveGrantedCondition(&Status(),
                                           dynamic_cast<const ConditionRecord*>(GetConditionRecord()));
}

}  // namespace game
