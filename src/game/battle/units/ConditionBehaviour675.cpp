#include "game/battle/units/ConditionBehaviour675.h"

#include "game/battle/units/ConditionUnitParts.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

void ConditionBehaviour675::OnStart() {
    SetConditionId(kConditionId);
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    if (BattleUnit::MotionControl* motion = unit->GetMotionControl())
        motion->PushLock(true);
    unit->ChangeBusyCount(true);
    BattleUtility::CancelUnitActions(*unit, 0);
    unit->SetMotion(kHeldMotion);
}

void ConditionBehaviour675::OnEnd() {
    BattleUnit* unit = GetUnit();
    if (unit == nullptr)
        return;
    if (BattleUnit::MotionControl* motion = unit->GetMotionControl())
        motion->PushLock(false);
    unit->ChangeBusyCount(false);
    StopConditionEffect();
    ConditionUnitParts::RestartGauge(*unit);
    unit->SetMotion(kReleaseMotion);
}

}  // namespace game
