/*
 * Puts the unit under the shared immobilising steps at the start and takes the lock and busy state
 * off at the end.
 */
#include "game/battle/units/ConditionBehaviour673.h"

#include "game/battle/units/ImmobilisingSteps.h"

namespace game {

void ConditionBehaviour673::OnStart() {
    // The id is set here because the class has no constructor that does it.
    SetConditionId(kConditionId);
    BattleUnit& unit = *GetUnit();
    ImmobilisingSteps::Hold(unit, kConditionId);
    ImmobilisingSteps::ColourChange(unit, kConditionId);
}

void ConditionBehaviour673::OnEnd() {
    BattleUnit& unit = *GetUnit();
    StopConditionEffect();
    ImmobilisingSteps::Lock(unit, kConditionId, false);
    ImmobilisingSteps::Busy(unit, false);
    ImmobilisingSteps::ZeroGauge(unit);
}

}  // namespace game
