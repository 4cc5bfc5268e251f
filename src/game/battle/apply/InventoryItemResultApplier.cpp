/*
 * Uses up one stock item on the action's targets and shows the outcome. ComputeResults fills the
 * result table and settles the stock, ApplyResults moves the HP, ShowResults puts up the numbers
 * and IsDone waits for them. The later steps only read the table, so the compute step must come
 * first and run once per use, since each run takes another item.
 */
#include "game/battle/apply/InventoryItemResultApplier.h"

#include <algorithm>
#include <memory>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleCounterTable.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/battle/formulas/BattleRulesRegistry.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/ActionResult.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

namespace {

constexpr std::int32_t kHpParameter = 2;
constexpr int kConditionKindColumn = 1;

// A missing unit, or one without parameters, counts as not holding the condition.
bool HoldsConditionOfKind(const BattleUnit* unit, std::int32_t kind) {
    const BattleUnitStatus* parameters = unit == nullptr ? nullptr : unit->GetParameters();
    if (parameters == nullptr)
        return false;
    const auto& conditions = parameters->Conditions();
    return std::any_of(conditions.begin(), conditions.end(), [kind](const ConditionRecord* record) {
        return record != nullptr && record->GetInt(kConditionKindColumn) == kind;
    });
}

}  // namespace

void InventoryItemResultApplier::ComputeResults() {
    BattleAction& action = RequireAction("InventoryItemResultApplier::ComputeResults");
    BattleManager& battle = BattleManager::Instance();
    const std::shared_ptr<OwnedItem> entry = battle.GetCounterTable().FindStockItem(GetParameterA());
    // Fixed before the loop, so that every target gets the same answer; the count is lowered only
    // afterwards. The last item (count 1) still works and leaves 0, and the next use misses.
    const bool available = entry != nullptr && entry->GetCount() > 0;
    // The number the effect is divided by. With four targets of which one holds a kind 5 condition
    // it is 3, yet the loop below still computes a result for all four. A null target is counted
    // too.
    const auto reached = static_cast<std::int32_t>(std::count_if(
        action.targets.begin(), action.targets.end(),
        [](const BattleUnit* unit) { return !HoldsConditionOfKind(unit, kLeftOutConditionKind); }));
    BattleFormulaRules& rules = BattleRulesRegistry::Instance().Get();
    ResultMap& table = *GetResults();
    for (BattleUnit* target : action.targets) {
        // The rules object is shared and keeps what Init gives it, so it is set up anew for each
        // target before the calculation.
        rules.Init(&action.GetActorParameter(), target == nullptr ? nullptr : target->GetParameters(),
                   nullptr, entry.get());
        std::shared_ptr<ActionResult> result =
            available ? rules.CalcDividedDamage(reached) : rules.MakeResult(BasicActionResult::Miss);
        // A target that already has a result keeps that object and has the new one added to it;
        // replacing it would lose the earlier effect.
        const auto found = table.find(target);
        if (found != table.end())
            found->second->AddListOf(*result);
        else
            table[target] = std::move(result);
    }
    if (available) {
        battle.GetCounterTable().CountUse(GetParameterA());
        entry->SetCount(entry->GetCount() - 1);
        return;
    }
    // Reached only when the item has run out. If parameter B names no ability, nothing is queued
    // and the use just misses.
    if (const AbilityRecord* fallback = RecordLookup::Find<AbilityRecord>(GetParameterB())) {
        const BattleAction::CommandList commands{fallback};
        battle.GetActionQueue().Enqueue(std::make_shared<BattleAction>(action.actor, action.targets, nullptr,
                                                                       &commands, 1, 0, 0, 0, 1, false));
    }
}

void InventoryItemResultApplier::ApplyResults() {
    for (BattleUnit* target : RequireAction("InventoryItemResultApplier::ApplyResults").targets) {
        const ActionResult* result = FindResult(target);
        if (target == nullptr || result == nullptr || result->GetKind() == BasicActionResult::Miss)
            continue;
        BattleUnitStatus* parameters = target->GetParameters();
        if (parameters == nullptr)
            continue;
        BattleUtility::AddToParameter(parameters, kHpParameter, result->GetValue(false));
        // Follows the HP change because the low HP condition has to match the new value.
        BattleUtility::UpdateLowHpCondition(*parameters);
    }
}

void InventoryItemResultApplier::ShowResults() {
    for (BattleUnit* target : RequireAction("InventoryItemResultApplier::ShowResults").targets) {
        const ActionResult* result = FindResult(target);
        if (result == nullptr || result->GetKind() == BasicActionResult::Miss)
            continue;
        const std::int32_t value = result->GetValue(false);
        const std::int32_t kind = result->GetKind();
        // A value of 0 is left out for these three kinds only; a result of another kind still
        // shows its 0.
        if (value == 0 && (kind == BasicActionResult::RecordList || kind == BasicActionResult::Hit ||
                           kind == BasicActionResult::MpDamage))
            continue;
        BattleUtility::ShowHpPopup(target, value, true, false);
        // Kept beside the displayed number so that IsDone has something to wait for.
        popups_.push_back(std::make_shared<Popup>(Popup{target, value, true, false, false}));
    }
}

bool InventoryItemResultApplier::IsDone() {
    // With no popups, as after a complete miss, this is true at once. It is also true before
    // ShowResults has run, so it means something only after that step.
    return std::none_of(popups_.begin(), popups_.end(),
                        [](const std::shared_ptr<Popup>& popup) { return popup->alive; });
}

}  // namespace game
