/*
 * Decides during calculation whether the target can be raised and with how much HP, then carries
 * that out in the apply step. The stored result links the two: its kind tells Apply whether to
 * act, and its value is the HP to set.
 */
#include "game/battle/apply/ReviveEffectHandler.h"

#include <algorithm>

#include "game/battle/apply/ConditionRemovalRules.h"
#include "game/battle/apply/EffectHandlers.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"

namespace game {

std::int32_t ReviveEffectHandler::RevivedHp(const CharacterParameter& target, std::int32_t percent) {
    // The product is formed in 64 bits because maximum HP times 100 may not fit in 32. The
    // division drops fractions: 255 at 50 percent gives 127, and 30 at 1 percent gives 0, which
    // the next line lifts to 1.
    const std::int64_t hp = static_cast<std::int64_t>(target.GetMaxHp()) * std::clamp(percent, 0, 100) / 100;
    return static_cast<std::int32_t>(std::max<std::int64_t>(hp, 1));
}

void ReviveEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                    const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    if (target->GetCurrentHp() > 0 || GetParameterA() <= 0) {
        TakeResult(rules.MakeResult(BasicActionResult::Miss));
        return;
    }
    TakeResult(rules.MakeResult(BasicActionResult::Recovery));
    Result().SetValue(RevivedHp(*target, GetParameterA()));
}

void ReviveEffectHandler::Apply() {
    if (Result().GetKind() != BasicActionResult::Recovery)
        return;
    CharacterParameter& target = *GetTarget();
    // The HP goes in first, so the condition steps below work on a target that is no longer at 0.
    target.SetCurrentHp(Result().GetValue(true));
    ConditionRemovalRules::RemoveFirst(target, kKnockedOutRecord);
    BattleUtility::UpdateLowHpCondition(target);
}

}  // namespace game
