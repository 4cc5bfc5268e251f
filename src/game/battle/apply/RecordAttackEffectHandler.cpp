/*
 * Computes physical damage with either the action's used item or one made on the spot, then
 * applies the stored result to the target's HP and conditions.
 */
#include "game/battle/apply/RecordAttackEffectHandler.h"

#include <algorithm>

#include "game/battle/apply/EffectHandlers.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"

namespace game {

void RecordAttackEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                          const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    if (extra == nullptr) {
        // The member keeps the made item alive after this call, as the formula rules receive only
        // a raw pointer to it.
        made_ = PartyRules::CreateOwnedItem(RecordLookup::Find<ContentRecord>(GetParameterA()), 1);
        extra = made_.get();
    }
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    TakeResult(rules.CalcPhysicalDamage());
}

void RecordAttackEffectHandler::Apply() {
    CharacterParameter& target = *GetTarget();
    // With 30 HP and a value of 45, max(0, -15) leaves 0.
    target.SetCurrentHp(std::max(0, target.GetCurrentHp() - Result().GetValue(true)));
    // List entries that are not condition records are skipped.
    for (const MasterRecord* entry : Result().GetList())
        if (const auto* condition = dynamic_cast<const ConditionRecord*>(entry))
            target.Conditions().push_back(condition);
}

}  // namespace game
