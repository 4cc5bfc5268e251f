/*
 * Writes one parameter into the status of the action's targets, walking them in order until one
 * does not qualify.
 */
#include "game/battle/apply/ExtraValueResultApplier.h"

#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

void ExtraValueResultApplier::SetExtraValue() {
    const BattleAction& action = RequireAction("ExtraValueResultApplier::SetExtraValue");
    for (BattleUnit* target : action.targets) {
        BattleUnitStatus* status = target == nullptr ? nullptr : target->GetParameters();
        // A null target or one without a status ends the walk as well, so foes listed after it
        // keep their old value.
        if (status == nullptr || dynamic_cast<PartyMemberStatus*>(status) != nullptr)
            return;
        status->extraValue = GetParameterC();
    }
}

}  // namespace game
