#include "game/battle/core/ConditionBehaviour3.h"

#include "game/state/owned/BattleUnit.h"

namespace game {

void ConditionBehaviour3::OnStart() {
    if (BattleUnit* unit = GetUnit())
        unit->ChangeBusyCount(true);
}

}  // namespace game
