/*
 * Two linear scans over a condition list, one matching by condition id and skipping nulls, the
 * other by record pointer, so a distinct record with an id already listed still counts as new.
 */
#include "game/battle/time/BattleUtility.h"

#include <algorithm>

#include "game/data/master/ConditionRecord.h"

namespace game {

bool BattleUtility::HasCondition(const ConditionList& conditions, std::int32_t conditionId) {
    return std::any_of(conditions.begin(), conditions.end(), [conditionId](const ConditionRecord* record) {
        return record != nullptr && record->GetConditionId() == conditionId;
    });
}

bool BattleUtility::CanAddEffect(const ConditionList& conditions, const ConditionRecord* record) {
    if (std::find(conditions.begin(), conditions.end(), record) == conditions.end())
        return true;
    // A record already listed gets here, and a null one is refused.
    return record != nullptr && record->IsFlag4Set();
}

}  // namespace game
