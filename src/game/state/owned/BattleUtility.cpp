#include "game/state/owned/BattleUtility.h"

#include <algorithm>

#include "game/data/master/ConditionRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/ParameterKind.h"

namespace game {

bool BattleUtility::HasCondition(const ConditionList& conditions, std::int32_t conditionId) {
    return std::any_of(conditions.begin(), conditions.end(), [conditionId](const ConditionRecord* record) {
        return record != nullptr && record->GetConditionId() == conditionId;
    });
}

bool BattleUtility::CanAddEffect(const ConditionList& conditions, const ConditionRecord* record) {
    if (std::find(conditions.begin(), conditions.end(), record) == conditions.end())
        return true;
    return record != nullptr && record->IsFlag4Set();
}

const ConditionRecord* BattleUtility::FindLowHpCondition() {
    if (!MasterData::HasInstance() || MasterData::Instance()->GetTable<ConditionRecord>() == nullptr)
        return nullptr;
    const auto* conditions = MasterData::Instance()->GetAll<ConditionRecord>();
    if (conditions == nullptr)
        return nullptr;
    return conditions->FindFirst(
        [](const ConditionRecord& row) { return row.GetConditionId() == kLowHpConditionId; });
}

void BattleUtility::UpdateLowHpCondition(CharacterParameter& parameters) {
    const std::int32_t hp = parameters.GetCurrentHp();
    if (hp <= 0)
        return;
    const std::int32_t divisor = GameConstants::GetInt(kLowHpDivisorKey);
    const ConditionRecord* lowHp = FindLowHpCondition();
    if (divisor <= 0 || lowHp == nullptr)
        return;
    // Single precision, as the damage code draws the same threshold. A maximum of 0 counts as healthy.
    const std::int32_t maxHp = parameters.GetEffectiveValue(ParameterKind::MaxHp);
    const bool low =
        maxHp > 0 && static_cast<float>(hp) / static_cast<float>(maxHp) <= 1.0f / static_cast<float>(divisor);
    ConditionList& conditions = parameters.Conditions();
    const auto held = std::find(conditions.begin(), conditions.end(), lowHp);
    if (low) {
        if (held == conditions.end())
            conditions.push_back(lowHp);
    } else if (held != conditions.end()) {
        conditions.erase(held);
    }
}

}  // namespace game
