/*
 * Hands the unit's choosing to the random pool through the take-over hooks.
 */
#include "game/battle/units/ConditionBehaviour676.h"

#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

void ConditionBehaviour676::OnStart() {
    // With no installer set, Install changes nothing and the unit keeps its own choosing.
    ConditionControlTakeOver::Install(*GetUnit(), {TakeOverKind::kRandomPool});
}

void ConditionBehaviour676::OnEnd() {
    ConditionControlTakeOver::RestoreNormal(*GetUnit());
    BattleUtility::CancelUnitActions(*GetUnit(), 0);
}

}  // namespace game
