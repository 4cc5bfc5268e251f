/*
 * Replaces only the action step of the condition guard, passing the current action and parameter A
 * to the factory; the immunity-only evasion is inherited.
 */
#include "game/battle/apply/ConditionQueryGuardResultApplier.h"

#include "game/battle/effects/BattleActionFactory.h"
#include "game/state/owned/BattleAction.h"

namespace game {

BattleAction& ConditionQueryGuardResultApplier::CreateAction() {
    return BattleActionFactory::AdjustUnlessQueriedConditionHeld(
        RequireAction("ConditionQueryGuardResultApplier::CreateAction"), GetParameterA());
}

}  // namespace game
