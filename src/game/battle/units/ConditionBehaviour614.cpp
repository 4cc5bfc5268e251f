#include "game/battle/units/ConditionBehaviour614.h"

#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleScriptBridge.h"

namespace game {

void ConditionBehaviour614::OnUpdate() {
    BattleManager::Instance().GetScriptBridge().RequestOutcome6();
}

}  // namespace game
