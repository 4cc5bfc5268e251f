/*
 * Holds the unit at the start and releases it at the end, with a different motion for each.
 */
#include "game/battle/units/ConditionBehaviour675.h"

#include "game/battle/units/ConditionUnitParts.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

void ConditionBehaviour675::OnStart() {
    // Set before the null test, so the behaviour carries its id even when it has no unit.
    SetConditionId(kConditionId);
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    ConditionUnitParts::Hold(*unit, true);
    BattleUtility::CancelUnitActions(*unit, 0);
    unit->SetMotion(kHeldMotion);
}

void ConditionBehaviour675::OnEnd() {
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    ConditionUnitParts::Hold(*unit, false);
    StopConditionEffect();
    ConditionUnitParts::RestartGauge(*unit);
    unit->SetMotion(kReleaseMotion);
}

}  // namespace game
