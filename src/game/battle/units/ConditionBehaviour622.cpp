#include "game/battle/units/ConditionBehaviour622.h"

#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

void ConditionBehaviour622::OnStart() {
    SetConditionId(kConditionId);
    PlayConditionEffect(kConditionId);
    ConditionControlTakeOver::Install(*GetUnit(), {TakeOverKind::kForcedAttack});
}

void ConditionBehaviour622::OnEnd() {
    ConditionControlTakeOver::RestoreNormal(*GetUnit());
    StopConditionEffect();
}

}  // namespace game
