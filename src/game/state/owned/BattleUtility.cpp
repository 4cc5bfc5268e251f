#include "game/state/owned/BattleUtility.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "game/core/log/Log.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/ParameterKind.h"

namespace game {

bool BattleUtility::HasCondition(const ConditionList& conditions, std::int32_t conditionId) {
    return std::any_of(conditions.begin(), conditions.end(), [conditionId](const ConditionRecord* record) {
        return record != nullptr && record->GetConditionId() == conditionId;
    });
}

bool BattleUtility::HasAnyConditionOf(const ConditionList& conditions, const std::vector<std::int32_t>& ids) {
    return std::any_of(ids.begin(), ids.end(),
                       [&conditions](std::int32_t id) { return HasCondition(conditions, id); });
}

bool BattleUtility::HasMissCondition(const ConditionList& conditions) {
    constexpr int kKindColumn = 5;
    constexpr int kCategoryColumn = 18;
    return std::any_of(conditions.begin(), conditions.end(), [](const ConditionRecord* record) {
        if (record == nullptr)
            return false;
        const std::int32_t kind = record->GetInt(kKindColumn);
        return kind == 1 || kind == 2 || record->GetInt(kCategoryColumn) == 2;
    });
}

bool BattleUtility::UnitHasConditionId(const CharacterParameter& parameters, std::int32_t conditionId) {
    return HasCondition(parameters.Conditions(), conditionId);
}

void BattleUtility::NotifyConditionRemoved(const CharacterParameter& parameters,
                                           const ConditionRecord& record) {
    BattleActivity& battle = BattleActivity::Instance();
    for (const std::vector<BattleUnit*>* units : {&battle.PartyUnits(), &battle.EnemyUnits()})
        for (BattleUnit* unit : *units)
            if (unit != nullptr && unit->GetParameters() == &parameters) {
                unit->OnConditionRemoved(record);
                return;
            }
}

bool BattleUtility::IsGuardedFrom(const CharacterParameter* unit, const MasterRecord* command) {
    if (unit == nullptr || command == nullptr)
        return false;
    const BattleSeams& seams = BattleSeams::Current();
    if (!seams.isUnitInEffect || !seams.isUnitInEffect(kGuardEffectId, *unit))
        return false;
    return seams.commandKindClass && seams.commandKindClass(*command) == kGuardedKindClass;
}

bool BattleUtility::IsUnableToAct(const CharacterParameter* parameters, const MasterRecord* command) {
    constexpr std::array<std::int32_t, 3> kAlwaysUsableCommands{356, 734, 735};
    constexpr int kCategoryColumn = 18;
    if (parameters == nullptr)
        return true;
    if (command != nullptr && std::find(kAlwaysUsableCommands.begin(), kAlwaysUsableCommands.end(),
                                        command->GetId()) != kAlwaysUsableCommands.end())
        return false;
    const ConditionList& conditions = parameters->Conditions();
    const bool disabling =
        std::any_of(conditions.begin(), conditions.end(), [](const ConditionRecord* record) {
            return record != nullptr &&
                   (record->GetInt(kCategoryColumn) == 1 || record->GetInt(kCategoryColumn) == 3);
        });
    return disabling && !HasCondition(conditions, kActAnywayConditionId);
}

bool BattleUtility::IsUnitUnableToAct(const BattleUnit* unit) {
    if (unit == nullptr)
        return false;
    return unit->IsRemoved() || IsUnableToAct(unit->GetParameters(), nullptr);
}

bool BattleUtility::IsNotPartyUnit(const BattleUnit* unit) {
    return unit == nullptr || !unit->IsPartyUnit();
}

std::int32_t BattleUtility::GetParameter(const CharacterParameter& parameters, std::int32_t kind) {
    if (kind == ToInt(ParameterKind::Level))
        return parameters.GetLevel();
    if (kind == ToInt(ParameterKind::MaxHp))
        return parameters.GetCurrentHp();
    if (kind == ToInt(ParameterKind::MaxMp))
        return parameters.GetCurrentMp();
    if ((kind >= 4 && kind <= 19) || kind == 23 || kind == 24)
        return parameters.GetEffectiveValue(static_cast<ParameterKind>(kind));
    Log::Instance().Write(LogLevel::General,
                          fmt::format("BattleUtility::GetParameter: kind {} cannot be read", kind));
    return 0;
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
