/*
 * Asks the same guard at both ends of the countdown: at its start to decide on the trait, at zero
 * to choose between revival and knock-out.
 */
#include "game/battle/units/ConditionBehaviour671.h"

#include <algorithm>

#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

bool ConditionBehaviour671::GuardPrevents() const {
    if (HoldsItem(GetRecordId()))
        return false;
    return Status().CanRevive();
}

void ConditionBehaviour671::OnCountdownStart() {
    if (!GuardPrevents())
        GetUnit()->AddTraits({kTrait});
}

void ConditionBehaviour671::Resolve() {
    if (GuardPrevents())
        Revive();
    else
        KnockOut(kKnockOutCondition);
    auto& conditions = Status().Conditions();
    const auto own = std::find_if(conditions.begin(), conditions.end(), [this](const ConditionRecord* entry) {
        // Matches by address rather than by id, so the entry erased is this behaviour's own
        // record.
        return static_cast<const MasterRecord*>(entry) == GetConditionRecord();
    });
    if (own != conditions.end())
        conditions.erase(own);
}

}  // namespace game
