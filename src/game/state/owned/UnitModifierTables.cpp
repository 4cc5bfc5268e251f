#include "game/state/owned/UnitModifierTables.h"

#include "engine/core/Errors.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/ParameterKind.h"

namespace game {

void UnitModifierTables::Clear() {
    tableA_.clear();
    tableB_.clear();
    tableC_.clear();
}

std::int32_t UnitModifierTables::GetTableAValue(std::int32_t key) const {
    const auto found = tableA_.find(key);
    return found == tableA_.end() ? 0 : found->second;
}

UnitModifierTables::Table& UnitModifierTables::MergeInto(const Table& pairs, Table& target) {
    for (const auto& [key, value] : pairs)
        target[key] = value;
    return target;
}

void UnitModifierTables::ApplyToParameters(CharacterParameter& parameters,
                                           const std::vector<const BehaviourModifiers*>& behaviours) const {
    for (const BehaviourModifiers* behaviour : behaviours)
        if (behaviour == nullptr)
            throw eng::NullReferenceException("UnitModifierTables::ApplyToParameters: a behaviour is null");
    Table sums(tableA_);
    for (const BehaviourModifiers* behaviour : behaviours)
        for (const auto& [key, amount] : behaviour->bonus)
            sums[key] += amount;
    for (ParameterKind kind : kParameterKinds) {
        const auto found = sums.find(ToInt(kind));
        parameters.SetBattleModifier(kind, found == sums.end() ? 0 : found->second);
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
