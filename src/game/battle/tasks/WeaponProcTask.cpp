/*
 * Rolls the weapon follow-ups while the phase states are set up, and passes over targets that are
 * disabled or flagged on their view.
 */
#include "game/battle/tasks/WeaponProcTask.h"

#include "game/battle/core/BattleRules.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/ConditionRules.h"

namespace game {

void WeaponProcTask::SetupPhaseStates() {
    // The base goes first, so its phases exist before the proc may queue further actions.
    BattleActionTask::SetupPhaseStates();
    const BattleAction& action = RequireAction("WeaponProcTask::SetupPhaseStates");
    if (IsActorParty() && action.GetFirstCommand() != nullptr && action.procFlag &&
        !BattleRules::Current().HoldsWeaponFollowUps(action.actor))
        TriggerWeaponProc();
}

bool WeaponProcTask::ShouldSkipTarget(BattleUnit& unit) {
    if (unit.GetParameters() != nullptr && ConditionRules::IsDisabled(*unit.GetParameters()))
        return true;
    const BattleUnitView* view = ViewOf(&unit);
    // A target without a view is kept.
    return view != nullptr && view->skipFlag;
}

}  // namespace game
