/*
 * Holds the tests and the two outcomes of a condition removal: a blow worth the target's maximum
 * HP, or one record taken off its list. The tests only read state. TakeDeadlyBlow writes the
 * amount into a result that ApplyDeadlyBlow later reads back, so the two have to agree on reading
 * the value uncapped. Conditions are matched here by record id, except in the knock-out test,
 * which looks at the record's condition id.
 */
#include "game/battle/apply/ConditionRemovalRules.h"

#include <algorithm>
#include <memory>

#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

constexpr std::int32_t kRemovalDeadlyVariant = 6;
constexpr std::int32_t kRemovalKnockOutKind = 5;
constexpr std::int32_t kRemovalHpKind = 2;

}  // namespace

bool ConditionRemovalRules::IsReversedTarget(const CharacterParameter* target) {
    // The null test comes before the call on the target, so a missing target simply answers false.
    return ConfigManager::GetVariantId() == kRemovalDeadlyVariant && BattleManager::Instance().IsActive() &&
           target != nullptr && target->IsHealingReversed();
}

bool ConditionRemovalRules::IsKnockOutRecord(std::int32_t recordId) {
    const ConditionRecord* record = RecordLookup::Find<ConditionRecord>(recordId);
    // An id without a record counts as not knocked out.
    return record != nullptr && record->GetConditionId() == kRemovalKnockOutKind;
}

bool ConditionRemovalRules::IsEnemyStatus(const CharacterParameter* parameters) {
    // A null pointer fails the first cast and gives false. The second cast is needed because a
    // party member's status can pass the first one too.
    return dynamic_cast<const BattleUnitStatus*>(parameters) != nullptr &&
           dynamic_cast<const PartyMemberStatus*>(parameters) == nullptr;
}

bool ConditionRemovalRules::IsStrikingItem(const OwnedItem* extra) {
    return extra != nullptr && extra->GetId() == kStrikingItemId;
}

std::int32_t ConditionRemovalRules::GuardCode(const CharacterParameter& target, std::int32_t recordId) {
    const CharacterParameter::IdTable guards = target.GetStatusAffinities();
    const auto found = guards.find(recordId);
    // A missing entry and an entry with code 0 read the same, so callers can compare with code 1
    // directly.
    return found == guards.end() ? 0 : found->second;
}

void ConditionRemovalRules::TakeDeadlyBlow(BattleFormulaRules& rules, const CharacterParameter& target,
                                           BasicActionResult& result) {
    const std::int32_t amount = target.GetMaxHp();
    const std::unique_ptr<ActionResult> blow = rules.CalcAbilityDamage(amount);
    // When the rules give no blow, the result falls back to a hit with sub value 0 and no records;
    // the amount stays the maximum HP either way.
    const std::int32_t kind = blow == nullptr ? BasicActionResult::Hit : blow->GetKind();
    const std::int32_t sub = blow == nullptr ? 0 : blow->GetSubValue();
    const ActionResult::Records list = blow == nullptr ? ActionResult::Records{} : blow->GetList();
    result = BasicActionResult();
    result.Set(0, kind, sub, &list, true);
    // Set stores through the cap; the blow is the whole maximum whatever the cap.
    result.SetValue(amount);
}

void ConditionRemovalRules::ApplyDeadlyBlow(CharacterParameter& target, const BasicActionResult& result) {
    // The value is negated because the call adds: a stored 1200 becomes -1200 on the HP parameter.
    // Reading with true takes the whole value that TakeDeadlyBlow set past the cap.
    BattleUtility::AddToParameter(&target, kRemovalHpKind, -result.GetValue(true));
}

bool ConditionRemovalRules::Holds(const CharacterParameter& target, std::int32_t recordId) {
    const auto& conditions = target.Conditions();
    // The list may contain null entries, which are skipped.
    return std::any_of(conditions.begin(), conditions.end(), [recordId](const ConditionRecord* record) {
        return record != nullptr && record->GetId() == recordId;
    });
}

void ConditionRemovalRules::RemoveFirst(CharacterParameter& target, std::int32_t recordId) {
    auto& conditions = target.Conditions();
    const auto found =
        std::find_if(conditions.begin(), conditions.end(),
                     [recordId](const ConditionRecord* r) { return r != nullptr && r->GetId() == recordId; });
    if (found == conditions.end())
        return;
    // The pointer is copied first because erase invalidates the iterator. The list holds plain
    // pointers, so erasing an entry does not destroy the record, and both calls below can still
    // use it. They run after the erase and so see the list without this entry: removing 7 from [7,
    // 7, 9] leaves [7, 9].
    const ConditionRecord* removed = *found;
    conditions.erase(found);
    BattleUtility::MarkBehavioursOfCondition(target, *removed);
    BattleUtility::NotifyConditionRemoved(target, *removed);
}

}  // namespace game
