/*
 * When the condition ends on one party unit, takes another condition's record out of the whole
 * party's status lists.
 */
#include "game/battle/units/ConditionBehaviour423.h"

#include <algorithm>

#include "game/battle/core/BattleManager.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

void ConditionBehaviour423::OnEnd() {
    if (GetUnit() == nullptr || !GetUnit()->IsPartyUnit())
        return;
    // The lists hold record pointers, so one lookup serves every unit and the search below
    // compares addresses. An unknown key ends the work here.
    const ConditionRecord* cleared = BattleUtility::FindConditionByKey(kClearedConditionId);
    if (cleared == nullptr)
        return;
    for (BattleUnit* unit : BattleManager::Instance().GetPartyUnits()) {
        BattleUnitStatus* status = unit != nullptr ? unit->GetParameters() : nullptr;
        if (status == nullptr)
            continue;
        auto& conditions = status->Conditions();
        if (auto found = std::find(conditions.begin(), conditions.end(), cleared); found != conditions.end())
            conditions.erase(found);
    }
}

}  // namespace game
