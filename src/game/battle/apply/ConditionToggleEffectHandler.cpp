/*
 * Puts one condition record on a unit or takes it off, with parameter B choosing the unit and C
 * the direction. All the work happens in Apply, and an unknown record or unit ends it before any
 * change.
 */
#include "game/battle/apply/ConditionToggleEffectHandler.h"

#include <algorithm>

#include "game/data/hooks/ConditionRuleHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/CharacterParameter.h"

namespace game {

void ConditionToggleEffectHandler::Apply() {
    CharacterParameter* unit = nullptr;
    if (GetParameterB() == 0)
        unit = GetTarget();
    else if (GetParameterB() == 1)
        unit = GetActor();
    const ConditionRecord* record = RecordLookup::Find<ConditionRecord>(GetParameterA());
    if (unit == nullptr || record == nullptr)
        return;
    if (GetParameterC() != 0) {
        // Every entry pointing to this record goes, and the handler's result is left as it was;
        // only the adding path below writes one.
        std::erase(unit->Conditions(), record);
        return;
    }
    const bool admitted =
        !ServiceHub::Instance().GetSideHook<ConditionRuleHook>().BlocksCondition(GetActor(), unit, *record);
    if (admitted)
        unit->Conditions().push_back(record);
    BasicActionResult result;
    const ActionResult::Records none;
    result.Set(0, admitted ? BasicActionResult::Hit : BasicActionResult::Miss, 0, &none, false);
    SetResult(result);
}

}  // namespace game
