/*
 * Cures a group of conditions, or turns the cure into a deadly blow on a reversed target.
 * Calculate resolves the group's rows to condition ids in ids_, decides between the two cases and
 * stores the result. Apply then follows the same decision through the reversal flag, so both flag
 * and ids must stay unchanged between the two calls.
 */
#include "game/battle/apply/ConditionCureEffectHandler.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/battle/apply/ConditionRemovalRules.h"
#include "game/battle/apply/EffectHandlers.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"

namespace game {

namespace {

constexpr int kCureConditionIdColumn = 2;
constexpr std::int32_t kCureGuarded = 1;

}  // namespace

// Only ever sets the flag, so one matching id is enough for the whole group. Calculate clears it
// beforehand.
void ConditionCureEffectHandler::MarkInvertedFor(std::int32_t recordId) {
    if (ConditionRemovalRules::IsReversedTarget(GetTarget()) &&
        ConditionRemovalRules::IsKnockOutRecord(recordId))
        SetReversalExempt(true);
}

// An empty group gives false, which Calculate reports as a miss.
bool ConditionCureEffectHandler::HoldsAny() const {
    return std::any_of(ids_.begin(), ids_.end(),
                       [this](std::int32_t id) { return ConditionRemovalRules::Holds(*GetTarget(), id); });
}

void ConditionCureEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                           const MasterRecord* command, const OwnedItem* extra) {
    SetReversalExempt(false);
    // MarkInvertedFor and HoldsAny read the stored target, so it has to be set before either is
    // called.
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    // Drops the ids of an earlier calculation, which Apply would otherwise remove as well.
    ids_.clear();
    // The group's rows name their conditions by key (a record's int 1); the cure works on the records.
    for (const auto* row : RecordGroups::GetConditionGroupRows(GetParameterA())) {
        const std::int32_t key = row->GetInt(kCureConditionIdColumn);
        const ConditionRecord* record = BattleUtility::FindConditionByKey(key);
        // A key without a record is treated as a data error: the exception leaves before any
        // result is taken.
        if (record == nullptr)
            throw DataNotFoundException(
                fmt::format("ConditionCureEffectHandler: no condition record of key {} (group {})", key,
                            GetParameterA()));
        ids_.push_back(record->GetId());
    }
    for (std::int32_t id : ids_)
        MarkInvertedFor(id);
    if (IsReversalExempt()) {
        // Only the final id's guard counts: each id's code is read over the one before.
        std::int32_t code = 0;
        // Codes of 1 then 0 end as 0 and let the blow land, while 0 then 1 ends as 1 and misses.
        // If the master key itself has code 1, the loop is skipped and the code stays 0.
        if (ConditionRemovalRules::GuardCode(*target, ConditionRemovalRules::kMasterGuardKey) != kCureGuarded)
            for (std::int32_t id : ids_)
                code = ConditionRemovalRules::GuardCode(*target, id);
        if (target->GetCurrentHp() > 0 && code != kCureGuarded)
            ConditionRemovalRules::TakeDeadlyBlow(rules, *target, Result());
        else
            TakeResult(rules.MakeResult(BasicActionResult::Miss));
        return;
    }
    TakeResult(rules.MakeResult(HoldsAny() ? BasicActionResult::Hit : BasicActionResult::Miss));
    // Replaces the hit or miss just taken. ids_ is untouched, so Apply still removes the
    // conditions for this command.
    if (ColumnOr0(command, 0) == ConditionRemovalRules::kSilentCommandId)
        TakeResult(rules.MakeResult(BasicActionResult::RecordList));
}

void ConditionCureEffectHandler::Apply() {
    // The blow's result is handed on even when it is a miss, and no condition is removed here in
    // this case.
    if (IsReversalExempt()) {
        ConditionRemovalRules::ApplyDeadlyBlow(*GetTarget(), Result());
        return;
    }
    // Passes every id of the group in table order, whether or not the target holds it.
    for (std::int32_t id : ids_)
        ConditionRemovalRules::RemoveFirst(*GetTarget(), id);
}

}  // namespace game
