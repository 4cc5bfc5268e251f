/*
 * Remembers the unit's linked unit at the start and offers it as the interceptor of matching
 * actions, with an empty list for others. The link is read once, so a later change of it is not
 * noticed.
 */
#include "game/battle/units/ConditionBehaviour308.h"

#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/MenuCommandRules.h"

namespace game {

void ConditionBehaviour308::OnStart() {
    SetConditionId(kConditionId);
    redirectTarget_ = GetUnit()->GetLinkedUnit();
}

IdBehaviourBase::UnitList ConditionBehaviour308::GetInterceptingUnits(const BattleAction& action) const {
    if (redirectTarget_ == nullptr ||
        MenuCommandRules::GetCategory(action.GetFirstCommand()) != kRedirectedCategory)
        return {};
    if (action.targetType != 1 && action.targetType != 3)
        return {};
    return {redirectTarget_};
}

}  // namespace game
