#include "game/battle/core/BattleConditionManager.h"

#include <algorithm>

#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

void BattleConditionManager::FireTrigger(BattleUnit& /*unit*/, std::int32_t /*triggerCode*/) {}

namespace {

const ConditionRecord* FindFirstRecord(std::int32_t conditionId) {
    if (!MasterData::HasInstance())
        return nullptr;
    const RecordDictionary<ConditionRecord>* records = MasterData::Instance()->GetAll<ConditionRecord>();
    if (records == nullptr)
        return nullptr;
    return records->FindFirst([conditionId](const ConditionRecord& candidate) {
        return candidate.GetConditionId() == conditionId;
    });
}

}  // namespace

void BattleConditionManager::AddCondition(BattleUnit& unit, std::int32_t conditionId) {
    BattleUnitStatus* parameters = unit.GetParameters();
    if (parameters == nullptr)
        return;
    const ConditionRecord* record = FindFirstRecord(conditionId);
    if (record != nullptr && parameters->CanReceiveCondition(*record))
        parameters->Conditions().push_back(record);
}

void BattleConditionManager::RemoveConditionIfHeld(BattleUnit& unit, std::int32_t conditionId) {
    BattleUnitStatus* parameters = unit.GetParameters();
    if (parameters == nullptr)
        return;
    const ConditionRecord* record = FindFirstRecord(conditionId);
    if (record == nullptr)
        return;
    auto& conditions = parameters->Conditions();
    conditions.erase(std::remove(conditions.begin(), conditions.end(), record), conditions.end());
}

}  // namespace game
