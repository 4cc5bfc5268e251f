/*
 * Logs the condition's coming and going, shows its effect and clears the unit's condition switch
 * at the end. It works with GetConditionId instead of the constant, because records with other ids
 * can share the class.
 */
#include "game/battle/units/ConditionBehaviour309.h"

#include <fmt/format.h>

#include "game/battle/core/BattleCommandFlow.h"
#include "game/core/log/Log.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

void ConditionBehaviour309::OnStart() {
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: {} holds condition {}, its effect shown on either side",
                                      BattleCommandFlow::DescribeUnit(GetUnit()), GetConditionId()));
    PlayConditionEffect(GetConditionId());
}

void ConditionBehaviour309::OnEnd() {
    Log::Instance().Write(LogLevel::General, fmt::format("Battle: condition {} leaves {}", GetConditionId(),
                                                         BattleCommandFlow::DescribeUnit(GetUnit())));
    if (BattleUnit* unit = GetUnit())
        unit->SetConditionSwitch(false);
    // Under another id the effect is not stopped here; the switch above is cleared for any id.
    if (GetConditionId() == kConditionId)
        StopConditionEffect();
}

}  // namespace game
