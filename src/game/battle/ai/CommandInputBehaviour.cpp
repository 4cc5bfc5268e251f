/*
 * Passes the unit's turn to the player: Act asks for input, and OnCommandsChosen submits the
 * answer.
 */
#include "game/battle/ai/CommandInputBehaviour.h"

#include <memory>

#include "game/battle/core/BattleManager.h"
#include "game/battle/time/BattleTimeSystem.h"
#include "game/state/owned/BattleAction.h"

namespace game {

void CommandInputBehaviour::Act() {
    RequestCommandInput("CommandInputBehaviour::Act");
}

void CommandInputBehaviour::OnCommandsChosen(const std::vector<ActionPtr>& actions) {
    // Leaving here keeps front() off an empty list, and the gauge keeps its value too.
    if (actions.empty())
        return;
    SubmitAction(actions.front());
    if (auto* timeSystem = dynamic_cast<BattleTimeSystem*>(BattleManager::Instance().GetBattleSystem()))
        timeSystem->SetGauge(RequireOwner("CommandInputBehaviour::OnCommandsChosen"), 0.0f);
}

}  // namespace game
