/*
 * Watches a unit's conditions every update and moves it between normal choosing and a fixed
 * pattern, with switched_ remembering which of the two it last asked for.
 */
#include "game/battle/units/ConditionBehaviour424.h"

#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

void ConditionBehaviour424::OnUpdate() {
    BattleUnit& unit = *GetUnit();
    // This return and the next leave switched_ untouched, so a switch already made is kept until
    // the blocking state is over.
    if (ConditionUnitParts::OtherMembersAllOutOfAction(unit))
        return;
    const BattleUnitStatus::ConditionList& conditions = unit.GetParameters()->Conditions();
    if (BattleUtility::HasCondition(conditions, kHeldConditionId) ||
        BattleUtility::HasCondition(conditions, kAutomaticConditionId))
        return;
    const bool lowHp = BattleUtility::HasCondition(conditions, kLowHpConditionId);
    if (!switched_) {
        if (!lowHp)
            return;
        // The flag limits the install to once per low-HP spell: later frames stop at the lowHp
        // return below, and losing condition 4 clears it for the next spell.
        switched_ = true;
        ConditionControlTakeOver::Install(unit, {TakeOverKind::kPattern, kPatternKey});
        return;
    }
    if (lowHp)
        return;
    switched_ = false;
    ConditionControlTakeOver::RestoreNormal(unit);
}

}  // namespace game
