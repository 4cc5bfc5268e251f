#include "game/battle/units/ConditionBehaviour607.h"

#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ImmobilisingSteps.h"

namespace game {

void ConditionBehaviour607::OnStart() {
    SetConditionId(kConditionId);
    PlayConditionEffect(kConditionId);
    ImmobilisingSteps::RequireView(*GetUnit(), kConditionId, "marker").SetStatusMarkerShown(true);
}

void ConditionBehaviour607::OnEnd() {
    StopConditionEffect();
    ImmobilisingSteps::RequireView(*GetUnit(), kConditionId, "marker").SetStatusMarkerShown(false);
}

}  // namespace game
