/*
 * Both overrides start from the action that RequireAction returns: one tests the target's immunity
 * against it, the other hands it to the action factory with parameter A.
 */
#include "game/battle/apply/ConditionGuardResultApplier.h"

#include "game/battle/effects/BattleActionFactory.h"
#include "game/state/owned/BattleAction.h"

namespace game {

bool ConditionGuardResultApplier::IsEvaded(const EffectHandler& /*handler*/, BattleUnit* target) {
    return IsImmuneTarget(RequireAction("ConditionGuardResultApplier::IsEvaded"), target);
}

BattleAction& ConditionGuardResultApplier::CreateAction() {
    return BattleActionFactory::AdjustUnlessConditionHeld(
        RequireAction("ConditionGuardResultApplier::CreateAction"), GetParameterA());
}

}  // namespace game
