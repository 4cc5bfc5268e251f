/*
 * Passes start and query calls on to the starter component; both are static, so they keep no state
 * between calls and need no facade object.
 */
#include "game/battle/script/ScriptBattleStarterFacade.h"

#include "game/battle/script/ScriptBattleStarter.h"
#include "game/core/PlainSingleton.h"

namespace game {

ScriptBattleStarterFacade& ScriptBattleStarterFacade::Instance() {
    return PlainSingleton<ScriptBattleStarterFacade>();
}

void ScriptBattleStarterFacade::Start() {
    ScriptBattleStarter::Instance()->StartBattle();
}

std::int32_t ScriptBattleStarterFacade::Query() {
    return ScriptBattleStarter::Instance()->Query();
}

}  // namespace game
