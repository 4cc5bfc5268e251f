/*
 * Shows the condition's effect and the view's status marker, and raises a party unit's effect set
 * in the display order until the end puts the old order back.
 */
#include "game/battle/units/ConditionBehaviour607.h"

#include <optional>

#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionEffectDisplay.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

void ConditionBehaviour607::OnStart() {
    SetConditionId(kConditionId);
    PlayConditionEffect(kConditionId);
    BattleUnit& unit = *GetUnit();
    ImmobilisingSteps::RequireView(unit, kConditionId, "marker").SetStatusMarkerShown(true);
    ConditionEffectDisplay* display = ConditionEffectDisplay::Current();
    if (!unit.IsPartyUnit() || display == nullptr)
        return;
    // The order is read before UpdateOrder changes it. Having no value is kept apart from an order
    // of 0, so the end touches the order only if there was one to save.
    const std::optional<std::int32_t> order = display->GetOrder(unit);
    hasEffectSet = order.has_value();
    savedOrder = order.value_or(0);
    if (hasEffectSet)
        display->UpdateOrder(unit, kConditionId);
}

void ConditionBehaviour607::OnEnd() {
    StopConditionEffect();
    BattleUnit& unit = *GetUnit();
    ImmobilisingSteps::RequireView(unit, kConditionId, "marker").SetStatusMarkerShown(false);
    // The display is fetched again because it may be absent by now, in which case the order is
    // left alone.
    if (ConditionEffectDisplay* display = ConditionEffectDisplay::Current();
        display != nullptr && hasEffectSet)
        display->SetOrder(unit, savedOrder);
}

}  // namespace game
