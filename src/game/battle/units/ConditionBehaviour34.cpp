/*
 * Knocks the unit out through the overlay hooks: the start empties its HP and forces its attacks,
 * the tick plays the collapse effect, and the end returns control. The overlay key depends on the
 * battle's registered variant, while the removal of condition 5 depends on the configured build
 * variant, so the two checks are not interchangeable.
 */
#include "game/battle/units/ConditionBehaviour34.h"

#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/BattleVariantRegistries.h"
#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/battle/units/ConditionMark.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/config/ConfigManager.h"

namespace game {

bool ConditionBehaviour34::BattleVariantIs6() {
    // Without a registered battle variant the answer is false, which gives an empty overlay key
    // and shows the mark at the start.
    const BattleVariantProvider* provider = BattleVariantRegistry::Instance().Current();
    return provider != nullptr && provider->GetVariantId() == kReplacingVariant;
}

std::string ConditionBehaviour34::GetOverlayKey() const {
    return BattleVariantIs6() ? FindOverlayKey(kConditionId) : std::string();
}

void ConditionBehaviour34::PrepareKnockOut() {
    BattleUnit& unit = *GetUnit();
    // Condition 5 leaves before the HP is written, so the unit ends at 0 whatever the removal does
    // to its HP.
    if (ConfigManager::GetVariantId() == kReplacingVariant && UnitHolds(kKnockOutCondition, true))
        BattleUtility::RemoveUnitCondition(&unit, kKnockOutCondition);
    if (BattleUnitStatus* status = unit.GetParameters())
        status->SetCurrentHp(0);
}

void ConditionBehaviour34::OnOverlayStart() {
    PrepareKnockOut();
    BattleUnit& unit = *GetUnit();
    // Only a party unit under rule mode 0 has its waiting action cancelled, and this happens
    // before the forced attack takes control.
    if (ConfigManager::GetRuleMode3() == 0 && unit.IsPartyUnit())
        if (BattleSystemBase* system = BattleManager::Instance().GetBattleSystem())
            system->CancelWaitingAction(unit);
    ConditionControlTakeOver::Install(unit, {TakeOverKind::kForcedAttack});
    if (!BattleVariantIs6())
        ConditionMark::Show(&unit, kConditionId);
}

void ConditionBehaviour34::OnOverlayTick() {
    PlayPartyCharacterEffect();
}

void ConditionBehaviour34::OnOverlayEnd() {
    ConditionControlTakeOver::RestoreNormal(*GetUnit());
    if (ConfigManager::GetVariantId() != kReplacingVariant)
        ConditionMark::Show(GetUnit(), 0);
}

}  // namespace game
