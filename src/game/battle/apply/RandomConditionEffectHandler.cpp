/*
 * Draws one condition from a weighted group and tries to put it on the target. Calculate makes the
 * draw, rules out targets that cannot take the condition and stores a hit or miss. The drawn
 * record is kept in picked_, which IsExcluded reads and Apply later adds to the target, so
 * Calculate has to run first.
 */
#include "game/battle/apply/RandomConditionEffectHandler.h"

#include <fmt/format.h>

#include <vector>

#include "game/battle/apply/ConditionEffectHandlers.h"
#include "game/battle/apply/EffectHandlers.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/GameRules.h"

namespace game {

namespace {

constexpr int kRandomConditionIdColumn = 2;
constexpr int kRandomConditionWeightColumn = 4;
constexpr int kAttributeListColumn = 14;
constexpr int kGuardListColumn = 15;

}  // namespace

void RandomConditionEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                             const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    // Cleared first so that a group with nothing to draw cannot leave an earlier draw for Apply to
    // add.
    picked_ = nullptr;
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    const auto rows = RecordGroups::GetConditionGroupRows(GetParameterA());
    std::vector<int> weights;
    weights.reserve(rows.size());
    for (const auto* row : rows)
        weights.push_back(row->GetInt(kRandomConditionWeightColumn));
    const int index = RandomUtil::PickWeighted(weights);
    if (index < 0) {
        // Nothing to draw from: the effect has nothing to inflict.
        TakeResult(rules.MakeResult(BasicActionResult::Miss));
        return;
    }
    // A group row names its condition by key (a record's int 1), as every condition group does.
    const std::int32_t pickedKey = rows[static_cast<std::size_t>(index)]->GetInt(kRandomConditionIdColumn);
    picked_ = BattleUtility::FindConditionByKey(pickedKey);
    // A row naming an unknown key is treated as broken data and throws, unlike an empty group,
    // which is an ordinary miss.
    if (picked_ == nullptr)
        throw DataNotFoundException(
            fmt::format("RandomConditionEffectHandler: no condition record of key {} (group {})", pickedKey,
                        GetParameterA()));
    if (!ConditionHandlerRules::CanReceive(*target, *picked_) || IsExcluded(*target)) {
        TakeResult(rules.MakeResult(BasicActionResult::Miss));
        return;
    }
    if (GetParameterB() == 1) {
        // The guard is looked up by the group id A, not by the drawn condition's key; merely
        // having an entry is enough, whatever its value.
        const bool guarded = target->GetStatusAffinities().contains(GetParameterA());
        TakeResult(rules.MakeResult(guarded ? BasicActionResult::Miss : BasicActionResult::Hit));
        return;
    }
    TakeResult(rules.TryInflictCondition(GetParameterA()));
}

// Reads picked_ without a null check, so it may be called only after a successful draw.
bool RandomConditionEffectHandler::IsExcluded(const CharacterParameter& target) const {
    const auto attributes = GameRules::GetGroupListB(picked_->GetInt(kAttributeListColumn));
    const auto guards = GameRules::GetGroupListC(picked_->GetInt(kGuardListColumn));
    // Without this test both loops would pass over empty lists and a condition with no exclusions
    // would shut out every target.
    if (attributes.empty() && guards.empty())
        return false;
    // One pair that does not match ends the exclusion: with one attribute pair and two guard
    // pairs, a target matching two of the three can still receive the condition.
    for (const auto& [id, value] : attributes)
        if (!ConditionHandlerRules::HasAttributeRate(target, id, value))
            return false;
    for (const auto& [id, value] : guards)
        if (!ConditionHandlerRules::HasConditionGuard(target, id, value))
            return false;
    return true;
}

void RandomConditionEffectHandler::Apply() {
    // Tests only that a record was drawn. picked_ also stays set after a miss, so whether the
    // effect landed must be settled before this call.
    if (picked_ != nullptr)
        ConditionHandlerRules::AddCondition(*GetTarget(), *picked_);
}

}  // namespace game
