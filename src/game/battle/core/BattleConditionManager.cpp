#include "game/battle/core/BattleConditionManager.h"

#include <algorithm>

#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

void BattleConditionManager::FireTrigger(BattleUnit& /*unit*/, std::int32_t /*triggerCode*/) {}

void BattleConditionManager::RemoveConditionIfHeld(BattleUnit& unit, std::int32_t conditionId) {
    BattleUnitStatus* parameters = unit.GetParameters();
    if (parameters == nullptr || !MasterData::HasInstance())
        return;
    const RecordDictionary<ConditionRecord>* records = MasterData::Instance()->GetAll<ConditionRecord>();
    if (records == nullptr)
        return;
    const ConditionRecord* record = records->FindFirst([conditionId](const ConditionRecord& candidate) {
        return candidate.GetConditionId() == conditionId;
    });
    if (record == nullptr)
        return;
    auto& conditions = parameters->Conditions();
    conditions.erase(std::remove(conditions.begin(), conditions.end(), record), conditions.end());
}

}  // namespace game
