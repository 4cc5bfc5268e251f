/*
 * Walks the action's targets, lets the subclass write into the modifier tables of each, then
 * refreshes the units in one pass.
 */
#include "game/battle/apply/ModifierResultApplier.h"

#include <fmt/format.h>

#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleUnitManager.h"
#include "game/core/log/Log.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/UnitModifierTables.h"

namespace game {

void ModifierResultApplier::Apply() {
    BattleAction& action = RequireAction("ModifierResultApplier::Apply");
    for (BattleUnit* target : action.targets) {
        // The miss test runs only for a subclass that asks for it.
        if (target == nullptr || (SkipsMissedTargets() && IsCode2(target)))
            continue;
        Write(target->GetModifierTables());
        Log::Instance().Write(LogLevel::General,
                              fmt::format("Battle: {} takes the modifiers of group {}",
                                          BattleCommandFlow::DescribeUnit(target), GetParameterA()));
    }
    // Kept after the loop so that the refresh finds all targets' tables written; it runs even when
    // every target was skipped.
    BattleManager::Instance().GetUnitManager().RefreshAllUnitModifiers();
}

}  // namespace game
