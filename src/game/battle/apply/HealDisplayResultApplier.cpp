/*
 * Ignores the caller's flag and passes true to ShowNumber for every result; a unit without a
 * result shows no number.
 */
#include "game/battle/apply/HealDisplayResultApplier.h"

#include "game/data/rules/ActionResult.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

void HealDisplayResultApplier::ShowResult(BattleUnit* unit, bool /*flag*/) {
    const ActionResult* result = FindResult(unit);
    if (result != nullptr)
        ShowNumber(unit, result->GetValue(true), result->GetKind(), true);
}

}  // namespace game
