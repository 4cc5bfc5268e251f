/*
 * Freezes a unit and the timers of certain conditions on it, then releases both. The start and the
 * end mirror each other over the view's animation, the lock, the busy state, the effect and the
 * timers, so a step added to one usually needs its counterpart in the other.
 */
#include "game/battle/units/ConditionBehaviour17.h"

#include <fmt/format.h>

#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/TimedConditionBehaviours.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/ConditionUnitParts.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/core/log/Log.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

namespace {

// A pausable condition missing from this list keeps running while the unit is held.
bool IsPausedByCondition17(std::int32_t conditionId) {
    return conditionId == 10 || conditionId == 25 || conditionId == 407;
}

void SetHeldViewPlaying(const BattleUnit& unit, bool playing) {
    if (BattleUnitView* view = ConditionUnitParts::View(&unit))
        view->alwaysAnimate = playing;
}

}  // namespace

// Reaches the behaviours the unit has at the moment of the call. The cast is tested first, so an
// empty entry is skipped before its id is read. Condition 10 adds no time while paused and carries
// on from there: paused at 1.5 s of 2, it steps 0.5 s after release.
void ConditionBehaviour17::PauseTimers(const BattleUnit& unit, bool paused) {
    for (const auto& behaviour : unit.GetConditionBehaviours())
        if (auto* timed = dynamic_cast<PausableConditionBehaviour*>(behaviour.get());
            timed != nullptr && IsPausedByCondition17(behaviour->GetConditionId()))
            timed->SetPaused(paused);
}

void ConditionBehaviour17::OnStart() {
    SetConditionId(kConditionId);
    BattleUnit& unit = *GetUnit();
    SetHeldViewPlaying(unit, false);
    ImmobilisingSteps::Lock(unit, kConditionId, true);
    ImmobilisingSteps::Busy(unit, true);
    PlayConditionEffect(kConditionId);
    ImmobilisingSteps::Cancel(unit);
    SetMarkFlag(true);
    PauseTimers(unit, true);
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: {} is held still (condition {}), its timed conditions paused",
                                      BattleCommandFlow::DescribeUnit(&unit), kConditionId));
}

void ConditionBehaviour17::OnEnd() {
    BattleUnit& unit = *GetUnit();
    SetHeldViewPlaying(unit, true);
    ImmobilisingSteps::Lock(unit, kConditionId, false);
    ImmobilisingSteps::Busy(unit, false);
    unit.TrySetMotionValue(0);
    StopConditionEffect();
    ImmobilisingSteps::ZeroGauge(unit);
    PauseTimers(unit, false);
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Battle: {} moves again (condition {} ends)",
                                      BattleCommandFlow::DescribeUnit(&unit), kConditionId));
}

}  // namespace game
