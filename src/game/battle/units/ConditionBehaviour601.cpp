/*
 * Plays an effect and shows a mark under one id, and at the end passes the mark on to another
 * condition still held.
 */
#include "game/battle/units/ConditionBehaviour601.h"

#include "game/battle/units/ConditionBehaviour621.h"
#include "game/battle/units/ConditionMark.h"

namespace game {

void ConditionBehaviour601::OnStart() {
    SetConditionId(kConditionId);
    PlayConditionEffect(kConditionId);
    ConditionMark::Show(GetUnit(), kConditionId);
}

void ConditionBehaviour601::OnEnd() {
    StopConditionEffect();
    // Stays 0 when neither condition is held, which clears the mark. A unit holding both gets 621,
    // as it is tested first.
    std::int32_t next = 0;
    if (UnitHolds(ConditionBehaviour621::kConditionId, true))
        next = ConditionBehaviour621::kConditionId;
    else if (UnitHolds(ConditionBehaviour621::kFixedConditionId, true))
        next = ConditionBehaviour621::kFixedConditionId;
    ConditionMark::Show(GetUnit(), next);
}

}  // namespace game
