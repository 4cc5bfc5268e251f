/*
 * Passes the commands chosen in the window on as actions and answers a hit with at most one
 * counter. Act only asks for input; the choice comes back later through OnCommandsChosen. OnHitA
 * goes through OnUnitsListed, which submits on its own without opening the window.
 */
#include "game/battle/ai/QueuedInputBehaviour.h"

#include <memory>

#include "game/battle/ai/AiTargetRules.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/state/owned/BattleAction.h"

namespace game {

void QueuedInputBehaviour::Act() {
    RequestCommandInput("QueuedInputBehaviour::Act");
}

void QueuedInputBehaviour::OnHitA(const UnitList& targets, BattleUnit* /*attacker*/,
                                  const MasterRecord* /*command*/, const MasterRecord* /*item*/) {
    OnUnitsListed(targets);
}

void QueuedInputBehaviour::OnCommandsChosen(const std::vector<ActionPtr>& actions) {
    // The queue gets the whole list before the first action is submitted.
    BattleManager::Instance().GetActionQueue().SetAuxiliaryList(actions);
    for (const ActionPtr& action : actions)
        SubmitAction(action);
}

void QueuedInputBehaviour::OnUnitsListed(const UnitList& units) {
    if (units.empty())
        return;
    // Only the front unit is tried, however many are listed.
    if (ActionPtr counter = AiTargetRules::TryCounterAttack(GetOwner(), units.front()))
        SubmitAction(std::move(counter));
}

bool QueuedInputBehaviour::QueryTimeSystem() {
    BattleSystemBase* system = BattleManager::Instance().GetBattleSystem();
    return system != nullptr &&
           system->IsFirstReadyUnit(RequireOwner("QueuedInputBehaviour::QueryTimeSystem"));
}

}  // namespace game
