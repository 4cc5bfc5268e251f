/*
 * Ties automatic control of a unit to the start and end of its overlay.
 */
#include "game/battle/units/ConditionBehaviour410.h"

#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/system/config/ConfigManager.h"

namespace game {

void ConditionBehaviour410::OnOverlayStart() {
    BattleUnit& unit = *GetUnit();
    if (ConfigManager::GetRuleMode3() == 0 && unit.IsPartyUnit())
        if (BattleSystemBase* system = BattleManager::Instance().GetBattleSystem())
            system->CancelWaitingAction(unit);
    // This test comes after the cancel above, so a party unit holding 34 or 616 can still lose its
    // waiting action although its control is not replaced.
    if (UnitHolds(kKeepsControlA, true) || UnitHolds(kKeepsControlB, true))
        return;
    ConditionControlTakeOver::InstallAutomatic(unit);
}

void ConditionBehaviour410::OnOverlayEnd() {
    ConditionControlTakeOver::RestoreNormal(*GetUnit());
}

}  // namespace game
