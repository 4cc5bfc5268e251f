/*
 * Ends condition 662 as soon as the unit holds one of the ids listed in the current run's battle
 * data, checked at each update.
 */
#include "game/battle/units/ConditionBehaviour662.h"

#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/debug/SharedContext.h"

namespace game {

const std::vector<std::int32_t>& ConditionBehaviour662::CancellingIds() {
    // Static, so the returned reference stays valid when there is no current run.
    static const std::vector<std::int32_t> none;
    const RunContext* run = SharedContext::GetCurrent();
    return run != nullptr ? run->battle.lapseCancellingIds : none;
}

void ConditionBehaviour662::OnUpdate() {
    BattleUnitStatus* status = GetUnit() != nullptr ? GetUnit()->GetParameters() : nullptr;
    if (status == nullptr || !BattleUtility::HasAnyConditionOf(status->GetEffectList(), CancellingIds()))
        return;
    BattleUtility::RemoveUnitCondition(GetUnit(), kConditionId);
}

}  // namespace game
