/*
 * Adds a percentage bonus to computed damage and takes it off HP as a separate step. The compute
 * phase runs the standard calculation and then AddBonus, which raises each result and files the
 * extra part under its unit in bonusResults_. The apply phase runs the standard effects and then
 * ApplyBonus, which reads that map. The map is the only link between the two phases, so computing
 * has to come before applying.
 */
#include "game/battle/apply/BonusDamageResultApplier.h"

#include <cmath>
#include <memory>
#include <string>

#include "game/battle/core/ActionTaskProvider.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/ActionResult.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

void BonusDamageResultApplier::ComputeAllResults() {
    // AddBonus reads and rewrites the results, so they must exist by the time it runs.
    StandardResultApplier::ComputeAllResults();
    AddBonus();
}

void BonusDamageResultApplier::ApplyHandlerEffects() {
    StandardResultApplier::ApplyHandlerEffects();
    ApplyBonus();
}

bool BonusDamageResultApplier::IsBonusAllowed(std::int32_t value) const {
    if (GetParameterA() == 0)
        return true;
    return !GameRules::GetGroupListB(GetParameterA()).contains(value);
}

void BonusDamageResultApplier::AddBonus() {
    BattleAction& action = RequireAction("BonusDamageResultApplier::AddBonus");
    // The command's own set and its int 5; without a command, the used item's set and its use record.
    const MasterRecord* source = action.GetFirstCommand();
    std::int32_t setId = ActionTaskProvider::SetIdOf(source);
    if (source == nullptr) {
        // For an item, the set id comes from the item itself but the exclusion value from its
        // detail record. That record may be null, which the check below catches.
        const OwnedItem* item = action.GetFirstItem();
        if (item == nullptr)
            return;
        setId = ActionTaskProvider::SetIdOf(item);
        source = item->GetKindOneDetail();
    }
    if (source == nullptr || !IsBonusAllowed(source->GetInt(kExclusionColumn)))
        return;
    const EffectSetRecord* set = RecordLookup::Find<EffectSetRecord>(setId);
    // Entries count from 0, so this tests the set's second effect.
    if (set == nullptr || set->GetEffectKindId(kBonusEntry) != kDamageEffect)
        return;
    for (auto& [unit, result] : *GetResults()) {
        if (result == nullptr)
            continue;
        const std::int32_t value = result->GetValue(false);
        // Single precision, cut towards zero.
        std::int32_t bonus =
            static_cast<std::int32_t>(std::trunc(static_cast<float>(value) * (GetParameterB() / 100.0f)));
        const std::int32_t cap = BasicActionResult::GetResultCap();
        // Trims the bonus so that the total lands on the cap: if the cap were 1000, a value of 900
        // with a bonus of 200 would keep only 100. Before trimming, a value of 333 at 50 percent
        // gives 166.5, cut to 166.
        if (value + bonus > cap)
            bonus = cap - value;
        auto part = std::make_shared<BasicActionResult>();
        // Copied before the result is raised, so the part differs from the original result only in
        // its value. The result then carries the total, for instance 333 + 166 = 499.
        part->CopyFrom(*result);
        part->SetValue(bonus);
        bonusResults_[unit] = std::move(part);
        result->SetValue(value + bonus);
        Log("bonus damage:");
        Log(std::to_string(value + bonus) + " damage: " + std::to_string(value) + " and " +
            std::to_string(GetParameterB()) + " percent more");
        Log("bonus damage done");
    }
}

// Subtracts only the stored extra part, not the raised total: 500 HP with a bonus of 166 becomes
// 334. Units without parameters are skipped, and an empty map changes nothing.
void BonusDamageResultApplier::ApplyBonus() {
    for (const auto& [unit, bonus] : bonusResults_) {
        BattleUnitStatus* parameters = unit == nullptr ? nullptr : unit->GetParameters();
        if (parameters == nullptr || bonus == nullptr)
            continue;
        parameters->SetCurrentHp(parameters->GetCurrentHp() - bonus->GetValue(false));
    }
}

}  // namespace game
