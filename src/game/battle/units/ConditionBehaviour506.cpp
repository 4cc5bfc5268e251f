/*
 * Hands a unit's turns to a take-over controller and registers a battle-wide effect bound to its
 * parameters, then undoes both. Restore is shared by the trigger and the end, so it can run twice
 * for one start.
 */
#include "game/battle/units/ConditionBehaviour506.h"

#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleWideEffect.h"
#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

void ConditionBehaviour506::OnStart() {
    SetConditionId(kConditionId);
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    PlayConditionEffect(kConditionId);
    ConditionControlTakeOver::Install(*unit, {TakeOverKind::kOutOfTurn, 0, true});
    BattleEffectRegistry& registry = BattleManager::Instance().GetEffectRegistry();
    // The effect is looked up and bound just when Add reports success; otherwise whatever is
    // registered under the id keeps its binding.
    if (registry.Add(kBattleEffectId, nullptr))
        if (BattleWideEffect* effect = registry.Find(kBattleEffectId))
            effect->Bind(unit->GetParameters());
}

void ConditionBehaviour506::Restore() {
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    if (PartnerAbsent())
        ConditionControlTakeOver::RestoreNormal(*unit);
    unit->SetHitCounter(0);
    BattleManager::Instance().GetEffectRegistry().Remove(kBattleEffectId);
}

}  // namespace game
