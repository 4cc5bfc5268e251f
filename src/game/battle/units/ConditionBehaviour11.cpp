/*
 * Holds the unit still from start to end and turns that hold into a defeat for a foe. The start
 * raises the busy and lock states that the end lowers again. In between, a turn step or party
 * refresh can run the kill, whose flag tells the end to leave the effect alone.
 */
#include "game/battle/units/ConditionBehaviour11.h"

#include "game/battle/core/BattleConditionManager.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/config/ConfigManager.h"

namespace game {

void ConditionBehaviour11::OnStart() {
    BattleUnit& unit = *GetUnit();
    // Read before the removal below, so Had405 reports what the unit held when this began.
    had405 = BattleUtility::UnitHasConditionMatching(&unit, kRemovedConditionId);
    ImmobilisingSteps::Busy(unit, true);
    ImmobilisingSteps::Lock(unit, kConditionId, true);
    LoadConditionEffect(kConditionId);
    ImmobilisingSteps::ActorState(unit, kConditionId, kHeldState);
    if (had405)
        BattleUtility::RemoveUnitCondition(&unit, kRemovedConditionId);
    if (ConfigManager::GetRuleMode3() != 0 && !unit.IsPartyUnit())
        BattleManager::Instance().GetConditionManager().AddCondition(unit, kAddedConditionId);
}

void ConditionBehaviour11::KillIfFoe() {
    BattleUnit* unit = GetUnit();
    if (unit == nullptr || unit->IsPartyUnit())
        return;
    // Set before the condition is removed, because OnEnd reads it to decide whether the effect
    // stops.
    killed = true;
    if (BattleUnitStatus* parameters = unit->GetParameters())
        parameters->SetCurrentHp(0);
    BattleUtility::RemoveUnitCondition(unit, kConditionId);
    BattleManager::Instance().GetConditionManager().TickAll();
}

void ConditionBehaviour11::OnEnd() {
    BattleUnit& unit = *GetUnit();
    ImmobilisingSteps::Busy(unit, false);
    ImmobilisingSteps::Lock(unit, kConditionId, false);
    if (!killed)
        StopConditionEffect();
    ImmobilisingSteps::ResetMotion(unit, kConditionId);
}

}  // namespace game
