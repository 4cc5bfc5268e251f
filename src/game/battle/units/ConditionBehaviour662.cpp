#include "game/battle/units/ConditionBehaviour662.h"

#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

void ConditionBehaviour662::OnUpdate() {
    BattleUnitStatus* status = GetUnit() != nullptr ? GetUnit()->GetParameters() : nullptr;
    if (status == nullptr || !BattleUtility::HasAnyConditionOf(status->GetEffectList(), cancellingIds))
        return;
    BattleUtility::RemoveUnitCondition(GetUnit(), kConditionId);
}

}  // namespace game
