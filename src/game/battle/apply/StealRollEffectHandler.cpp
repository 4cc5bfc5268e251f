/*
 * Rolls a steal through the current formula rules and keeps the result; Init must come first,
 * because CalcSteal takes no arguments and works on what Init was given.
 */
#include "game/battle/apply/StealRollEffectHandler.h"

#include "game/battle/apply/EffectHandlers.h"
#include "game/battle/formulas/BattleFormulaRules.h"

namespace game {

void StealRollEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                       const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    TakeResult(rules.CalcSteal());
}

}  // namespace game
