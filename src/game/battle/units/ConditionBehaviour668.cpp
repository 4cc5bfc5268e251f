/*
 * Pairs the condition's effect and mark between start and end, and clears the unit's actions at
 * the start.
 */
#include "game/battle/units/ConditionBehaviour668.h"

#include "game/battle/units/ConditionMark.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

void ConditionBehaviour668::OnStart() {
    PlayConditionEffect(kConditionId);
    ConditionMark::Show(GetUnit(), kConditionId);
    // The cancel takes a reference, so a null unit must skip it.
    if (GetUnit() != nullptr)
        BattleUtility::CancelUnitActions(*GetUnit(), 0);
}

void ConditionBehaviour668::OnEnd() {
    StopConditionEffect();
    ConditionMark::Show(GetUnit(), 0);
}

}  // namespace game
