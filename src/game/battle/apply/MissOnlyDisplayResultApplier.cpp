/*
 * Narrows the standard display to one kind of result: the walk over the battle's units hands each
 * to the single-unit step, which drops units without a result and results that are not misses.
 */
#include "game/battle/apply/MissOnlyDisplayResultApplier.h"

#include "game/battle/core/BattleManager.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

void MissOnlyDisplayResultApplier::ShowAllResults() {
    for (BattleUnit* unit : BattleManager::Instance().GetAllUnits())
        ShowResult(unit, false);
}

void MissOnlyDisplayResultApplier::ShowResult(BattleUnit* unit, bool flag) {
    const ActionResult* result = FindResult(unit);
    if (result != nullptr && result->GetKind() == BasicActionResult::Miss)
        ShowNumber(unit, result->GetValue(true), BasicActionResult::Miss, flag);
}

}  // namespace game
