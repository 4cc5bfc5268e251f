/*
 * Works out no result of its own: Calculate only stores the target and primes the formula rules,
 * and Apply then adds each bonus table entry to that target's parameters.
 */
#include "game/battle/apply/ParameterTableEffectHandler.h"

#include "game/battle/apply/EffectHandlers.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/GameRules.h"

namespace game {

void ParameterTableEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                            const MasterRecord* command, const OwnedItem* extra) {
    // Apply has no target argument and reads this one back.
    SetTarget(target);
    CurrentFormulaRules().Init(actor, target, command, extra);
}

void ParameterTableEffectHandler::Apply() {
    for (const auto& [parameterId, amount] : GameRules::GetBonusTable(GetParameterA(), GetTarget()))
        BattleUtility::AddToParameterByRecord(GetTarget(), parameterId, amount);
}

}  // namespace game
