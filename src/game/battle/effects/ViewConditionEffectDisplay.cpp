#include "game/battle/effects/ViewConditionEffectDisplay.h"

#include "engine/core/GameObject.h"
#include "game/battle/effects/AttachedEffectSet.h"
#include "game/battle/effects/ConditionEffectViews.h"
#include "game/battle/time/UnitReactionPlayer.h"
#include "game/core/UiExtensions.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

void ViewConditionEffectDisplay::SetShown(BattleUnit& unit, std::int32_t conditionId, bool shown) {
    if (AttachedEffectSet* set = ConditionEffectViews::SetOf(unit, false))
        for (AttachedEffectGroup* group : set->GroupsOfCondition(conditionId))
            UiExtensions::SetComponentActive(group, shown);
}

std::optional<bool> ViewConditionEffectDisplay::IsShown(BattleUnit& unit, std::int32_t conditionId) const {
    const AttachedEffectSet* set = ConditionEffectViews::SetOf(unit, false);
    if (set == nullptr)
        return std::nullopt;
    const auto groups = set->GroupsOfCondition(conditionId);
    if (groups.empty())
        return std::nullopt;
    return groups.front()->gameObject()->activeSelf();
}

std::optional<std::int32_t> ViewConditionEffectDisplay::GetOrder(BattleUnit& unit) const {
    const AttachedEffectSet* set = ConditionEffectViews::SetOf(unit, false);
    if (set == nullptr)
        return std::nullopt;
    return set->order;
}

void ViewConditionEffectDisplay::SetOrder(BattleUnit& unit, std::int32_t order) {
    if (AttachedEffectSet* set = ConditionEffectViews::SetOf(unit, false))
        set->order = order;
}

void ViewConditionEffectDisplay::UpdateOrder(BattleUnit& unit, std::int32_t conditionId) {
    AttachedEffectSet* set = ConditionEffectViews::SetOf(unit, false);
    BattleUnitStatus* parameters = unit.GetParameters();
    if (set != nullptr && parameters != nullptr)
        set->UpdateOrder(parameters->GetEffectList(), conditionId);
}

void ViewConditionEffectDisplay::SetFirstReactionMarks(BattleUnit& unit,
                                                       const std::vector<std::int32_t>& marks) {
    if (UnitReactionPlayer* player = UnitReactionPlayer::Of(unit))
        player->SetFirstMarks(marks);
}

}  // namespace game
