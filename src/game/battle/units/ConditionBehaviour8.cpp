#include "game/battle/units/ConditionBehaviour8.h"

#include "game/battle/units/ImmobilisingSteps.h"

namespace game {

void ConditionBehaviour8::OnStart() {
    BattleUnit& unit = *GetUnit();
    ImmobilisingSteps::ActorState(unit, kConditionId, kHeldState);
    ImmobilisingSteps::Busy(unit, true);
    ImmobilisingSteps::Lock(unit, kConditionId, true);
    PlayConditionEffect(kConditionId);
    ImmobilisingSteps::Cancel(unit);
}

void ConditionBehaviour8::OnTurnStep() {
    if (GetUnit() != nullptr)
        ImmobilisingSteps::ZeroGauge(*GetUnit());
}

void ConditionBehaviour8::OnEnd() {
    BattleUnit& unit = *GetUnit();
    ImmobilisingSteps::Busy(unit, false);
    ImmobilisingSteps::Lock(unit, kConditionId, false);
    StopConditionEffect();
    ImmobilisingSteps::ResetMotion(unit, kConditionId);
}

}  // namespace game
