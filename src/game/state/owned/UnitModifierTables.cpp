/*
 * Collects a unit's battle modifiers in three tables and writes them, combined with the condition
 * behaviours' modifiers, into a parameter object. Group A amounts add up, while group B and C
 * values replace what their key held. ApplyToParameters works on copies, so the collected tables
 * stay as they were and it can run again after any change.
 */
#include "game/state/owned/UnitModifierTables.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/GameRules.h"

namespace game {

namespace {

constexpr int kBonusKindColumn = 1;

}  // namespace

void UnitModifierTables::Clear() {
    tableA_.clear();
    tableB_.clear();
    tableC_.clear();
}

std::int32_t UnitModifierTables::GetTableAValue(std::int32_t key) const {
    const auto found = tableA_.find(key);
    return found == tableA_.end() ? 0 : found->second;
}

// Amounts are worked out with the rule source set at the time of the call; setting another one
// later leaves the sums already in table A alone. Applying a group twice adds its amounts twice.
void UnitModifierTables::ApplyGroupA(std::int32_t group) {
    for (const auto& [key, amount] : GameRules::GetBonusTable(group, ruleSource_))
        AddToTableA(key, amount);
}

void UnitModifierTables::ApplyGroupB(std::int32_t group) {
    MergeInto(GameRules::GetGroupListB(group), tableB_);
}

void UnitModifierTables::ApplyGroupC(std::int32_t group) {
    MergeInto(GameRules::GetGroupListC(group), tableC_);
}

UnitModifierTables::Table& UnitModifierTables::MergeInto(const Table& pairs, Table& target) {
    // Assignment through the index is what lets the later value win; a map insert would keep the
    // earlier one.
    for (const auto& [key, value] : pairs)
        target[key] = value;
    return target;
}

void UnitModifierTables::ApplyToParameters(CharacterParameter& parameters,
                                           const std::vector<const BehaviourModifiers*>& behaviours) const {
    // The whole list is checked before anything is written, so a null behaviour leaves the
    // parameter object untouched.
    for (const BehaviourModifiers* behaviour : behaviours)
        if (behaviour == nullptr)
            throw eng::NullReferenceException("UnitModifierTables::ApplyToParameters: a behaviour is null");
    // Summing happens in a copy, since adding to table A itself would count the behaviours again
    // on the next call. With 10 in table A for a key and behaviours giving 5 and -3, the sum is
    // 12.
    Table sums(tableA_);
    for (const BehaviourModifiers* behaviour : behaviours)
        for (const auto& [key, amount] : behaviour->bonus)
            sums[key] += amount;
    const auto* bonusRecords =
        MasterData::HasInstance() ? MasterData::Instance()->GetAll<ParameterBonusRecord>() : nullptr;
    if (bonusRecords == nullptr)
        throw DataNotFoundException(
            fmt::format("UnitModifierTables::ApplyToParameters: the parameter table {} has not loaded",
                        ParameterBonusRecord::kLayout.className));
    // The loop runs over the records and not over the sums, so that bonuses which have ended are
    // reset. A sum whose key matches no record id has no effect.
    for (const ParameterBonusRecord& record : *bonusRecords) {
        const auto found = sums.find(record.GetId());
        BattleUtility::SetParameterBonus(&parameters, record.GetInt(kBonusKindColumn),
                                         found == sums.end() ? 0 : found->second);
    }
    Table tableB(tableB_);
    Table tableC(tableC_);
    std::vector<std::int32_t> entries;
    for (const BehaviourModifiers* behaviour : behaviours) {
        MergeInto(behaviour->tableB, tableB);
        MergeInto(behaviour->tableC, tableC);
        entries.insert(entries.end(), behaviour->entries.begin(), behaviour->entries.end());
    }
    parameters.ModifierTableA() = std::move(tableB);
    parameters.ModifierTableB() = std::move(tableC);
    parameters.ModifierListC() = std::move(entries);
}

}  // namespace game
