/*
 * Runs a two-stage clock over a condition's effect, one call per frame, with one elapsed counter
 * serving both stages.
 */
#include "game/battle/units/ConditionEffectWatch.h"

#include "game/battle/core/ConditionEffectSeams.h"
#include "game/battle/units/ImmobilisingSteps.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

ConditionEffectWatch::Step ConditionEffectWatch::Advance(BattleUnit& unit, std::int32_t conditionId,
                                                         bool loadFailed, float frameTime) {
    const std::int32_t count = ConditionEffectSeams::CountOfCondition(unit, conditionId);
    elapsed += frameTime;
    // Elapsed restarts at zero when Finished is answered, so the 0.3 s count from that frame. With
    // frames of 0.1 s, Done comes about four frames later, or whenever the motion mode next reads
    // 0.
    if (finished && elapsed > kDoneSeconds &&
        ImmobilisingSteps::RequireMotion(unit, conditionId, "effect watch").GetMode() == 0)
        return Step::Done;
    if (count == 0 && !loadFailed)
        return Step::Waiting;
    const bool playing = loadFailed || ConditionEffectSeams::IsConditionEffectPlaying(unit, conditionId);
    if (playing && !finished && elapsed > kPlayingSeconds) {
        finished = true;
        elapsed = 0.0f;
        return Step::Finished;
    }
    return Step::Waiting;
}

}  // namespace game
