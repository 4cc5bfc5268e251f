/*
 * Puts the unit under the control of its own command when the effect request made by the start
 * reaches LoadConditionEffect, whose effect id doubles as the command value; the end undoes it.
 */
#include "game/battle/units/ConditionBehaviour620.h"

#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

void ConditionBehaviour620::OnStart() {
    SetConditionId(kConditionId);
    PlayConditionEffect(kConditionId);
}

void ConditionBehaviour620::LoadConditionEffect(std::int32_t effectId) {
    commandValue_ = effectId;
    ConditionControlTakeOver::Install(*GetUnit(), {TakeOverKind::kOwnCommand, effectId});
}

void ConditionBehaviour620::OnEnd() {
    ConditionControlTakeOver::RestoreNormal(*GetUnit());
    StopConditionEffect();
}

}  // namespace game
