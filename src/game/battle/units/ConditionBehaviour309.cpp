#include "game/battle/units/ConditionBehaviour309.h"

#include "game/state/owned/BattleUnit.h"

namespace game {

void ConditionBehaviour309::OnEnd() {
    if (BattleUnit* unit = GetUnit())
        unit->SetConditionSwitch(false);
    if (GetConditionId() == kConditionId)
        StopConditionEffect();
}

}  // namespace game
