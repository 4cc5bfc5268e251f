/*
 * Rolls whether a blow is blocked and keeps the answer in chanceActive_, which outlives the call
 * so that later readers can act on it and clear it. Of finds the behaviour on a unit, and
 * RollChance sets the flag. The start drops a flag left over from before, and start and end switch
 * the effect and the reaction mark together.
 */
#include "game/battle/units/ConditionBehaviour618.h"

#include <algorithm>
#include <vector>

#include "game/battle/units/ConditionEffectDisplay.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/core/RandomUtil.h"
#include "game/field/map/FieldMoveContext.h"
#include "game/state/owned/MenuCommandRules.h"

namespace game {

void ConditionBehaviour618::OnStart() {
    SetConditionId(kConditionId);
    PlayConditionEffect(kConditionId);
    SetMark(true);
    chanceActive_ = false;
}

void ConditionBehaviour618::OnEnd() {
    StopConditionEffect();
    SetMark(false);
}

bool ConditionBehaviour618::RollChance(const MasterRecord* command) {
    // The previous answer goes first, so that an excluded map or a command of another category
    // leaves no active chance from an earlier blow.
    chanceActive_ = false;
    const std::int32_t map = FieldMoveContext::Instance().GetMapId();
    if (std::find(kExcludedMaps.begin(), kExcludedMaps.end(), map) != kExcludedMaps.end())
        return false;
    if (MenuCommandRules::GetCategory(command) != kBlockedCategory)
        return false;
    chanceActive_ = RandomUtil::Range(100) < kChancePercent;
    return chanceActive_;
}

ConditionBehaviour618* ConditionBehaviour618::Of(BattleUnit& unit) {
    for (const auto& behaviour : unit.GetConditionBehaviours())
        if (behaviour != nullptr && behaviour->GetConditionId() == kConditionId)
            if (auto* found = dynamic_cast<ConditionBehaviour618*>(behaviour.get()))
                return found;
    return nullptr;
}

// An empty list takes the mark off. A unit that is no party unit, or whose view is no
// PartyUnitView, is left alone, and nothing happens while there is no current effect display.
void ConditionBehaviour618::SetMark(bool on) {
    BattleUnit* unit = GetUnit();
    if (unit == nullptr || !unit->IsPartyUnit() ||
        dynamic_cast<PartyUnitView*>(ConditionUnitParts::View(unit)) == nullptr)
        return;
    if (ConditionEffectDisplay* display = ConditionEffectDisplay::Current())
        display->SetFirstReactionMarks(
            *unit, on ? std::vector<std::int32_t>{kReactionMark} : std::vector<std::int32_t>{});
}

}  // namespace game
