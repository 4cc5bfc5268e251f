/*
 * Logs the call for the battle's end once as the effect starts, then repeats the request for
 * outcome 6 through the script bridge on each update, without checking whether an earlier request
 * was taken up.
 */
#include "game/battle/units/ConditionBehaviour614.h"

#include <fmt/format.h>

#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleScriptBridge.h"
#include "game/core/log/Log.h"

namespace game {

void ConditionBehaviour614::OnStart() {
    EffectConditionBehaviour<614>::OnStart();
    Log::Instance().Write(LogLevel::General, fmt::format("Battle: {} calls for the battle's end (outcome 6)",
                                                         BattleCommandFlow::DescribeUnit(GetUnit())));
}

void ConditionBehaviour614::OnUpdate() {
    BattleManager::Instance().GetScriptBridge().RequestOutcome6();
}

}  // namespace game
