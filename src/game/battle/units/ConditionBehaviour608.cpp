/*
 * Starts the shared effect behaviour first and then empties the unit's HP, which is skipped for a
 * unit without parameters.
 */
#include "game/battle/units/ConditionBehaviour608.h"

#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

void ConditionBehaviour608::OnStart() {
    EffectConditionBehaviour<608>::OnStart();
    if (BattleUnitStatus* status = GetUnit()->GetParameters())
        status->SetCurrentHp(0);
}

}  // namespace game
