/*
 * Hands the unit's choosing to the forced-attack take-over at the start and gives it back at the
 * end. Both steps dereference the unit without a check, so the behaviour must be attached to a
 * unit whenever either runs.
 */
#include "game/battle/units/ConditionBehaviour622.h"

#include <fmt/format.h>

#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/units/ConditionControlTakeOver.h"
#include "game/core/log/Log.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

void ConditionBehaviour622::OnStart() {
    SetConditionId(kConditionId);
    PlayConditionEffect(kConditionId);
    Log::Instance().Write(LogLevel::General, fmt::format("Battle: {} does nothing but forced attacks",
                                                         BattleCommandFlow::DescribeUnit(GetUnit())));
    ConditionControlTakeOver::Install(*GetUnit(), {TakeOverKind::kForcedAttack});
}

void ConditionBehaviour622::OnEnd() {
    ConditionControlTakeOver::RestoreNormal(*GetUnit());
    Log::Instance().Write(LogLevel::General, fmt::format("Battle: {} chooses its own actions again",
                                                         BattleCommandFlow::DescribeUnit(GetUnit())));
    StopConditionEffect();
}

}  // namespace game
