/*
 * Looks one condition up in the master data by a constant key and appends it to the targets'
 * statuses. The lookup runs once per apply step, before the targets are walked, so all of them
 * receive the same row or none does.
 */
#include "game/battle/apply/FixedConditionResultApplier.h"

#include <fmt/format.h>

#include "game/battle/effects/BattleActionFactory.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordDictionary.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

// Null can mean no master data, no condition table or no matching row; the caller treats the three
// alike. With duplicate keys the first row in table order wins.
const ConditionRecord* FixedConditionResultApplier::FindFixedCondition() {
    if (!MasterData::HasInstance())
        return nullptr;
    const RecordDictionary<ConditionRecord>* rows = MasterData::Instance()->GetAll<ConditionRecord>();
    if (rows == nullptr)
        return nullptr;
    for (const ConditionRecord& row : *rows)
        if (row.GetConditionId() == kConditionKey)
            return &row;
    return nullptr;
}

void FixedConditionResultApplier::AddCondition() {
    const BattleAction& action = RequireAction("FixedConditionResultApplier::AddCondition");
    const ConditionRecord* condition = FindFixedCondition();
    if (condition == nullptr) {
        Log(fmt::format("FixedConditionResultApplier: no condition record has the key {}", kConditionKey));
        return;
    }
    // Null targets and targets without a status are skipped, and the rest still get the condition.
    for (BattleUnit* target : action.targets)
        if (target != nullptr && target->GetParameters() != nullptr)
            target->GetParameters()->Conditions().push_back(condition);
}

BattleAction& FixedConditionResultApplier::CreateAction() {
    return BattleActionFactory::Create(RequireAction("FixedConditionResultApplier::CreateAction"));
}

}  // namespace game
