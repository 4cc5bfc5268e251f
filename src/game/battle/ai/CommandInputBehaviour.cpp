#include "game/battle/ai/CommandInputBehaviour.h"

#include <memory>

#include "game/battle/ai/AiTargetRules.h"
#include "game/battle/ai/BehaviourSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/time/BattleTimeSystem.h"
#include "game/state/owned/BattleAction.h"

namespace game {

void CommandInputBehaviour::Act() {
    BattleUnit& owner = RequireOwner("CommandInputBehaviour::Act");
    if (!AiTargetRules::CanTakeCommandInput(owner))
        return;
    std::weak_ptr<AiBehaviourBase> self = weak_from_this();
    BehaviourSeams::RequestCommand(
        owner,
        [self](const std::vector<ActionPtr>& actions) {
            if (auto behaviour = std::static_pointer_cast<CommandInputBehaviour>(self.lock()))
                behaviour->OnCommandsChosen(actions);
        },
        BattleManager::Instance().GetFormationKind());
}

void CommandInputBehaviour::OnCommandsChosen(const std::vector<ActionPtr>& actions) {
    if (actions.empty())
        return;
    SubmitAction(actions.front());
    if (auto* timeSystem = dynamic_cast<BattleTimeSystem*>(BattleManager::Instance().GetBattleSystem()))
        timeSystem->SetGauge(RequireOwner("CommandInputBehaviour::OnCommandsChosen"), 0.0f);
}

}  // namespace game
