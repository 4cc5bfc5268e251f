/*
 * Passes a condition id to the unit's view together with the unit's current condition list.
 */
#include "game/battle/units/ConditionMark.h"

#include <vector>

#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

void ConditionMark::Show(BattleUnit* unit, std::int32_t conditionId) {
    if (unit == nullptr)
        return;
    BattleUnitView* view = ConditionUnitParts::View(unit);
    if (view == nullptr)
        return;
    BattleUnitStatus* status = unit->GetParameters();
    // A unit without a status still reaches the view, with an empty list, so clearing by id 0
    // works there too.
    static const std::vector<const ConditionRecord*> kNone;
    view->ShowConditionState(status != nullptr ? status->GetConditions() : kNone, conditionId);
}

}  // namespace game
