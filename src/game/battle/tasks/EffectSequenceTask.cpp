#include "game/battle/tasks/EffectSequenceTask.h"

#include "engine/core/Errors.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/effects/BattleActionFactory.h"

namespace game {

void EffectSequenceTask::SetupPhaseStates() {
    // The targets chosen when the action was queued may have fallen since.
    BattleActionFactory::ResolveTargets(RequireAction("EffectSequenceTask::SetupPhaseStates"));
    CreateEffectPlayer();
}

bool EffectSequenceTask::IsPhase1Done() {
    if (effectPlayer == nullptr)
        throw eng::NullReferenceException("EffectSequenceTask::IsPhase1Done: the task has no effect player");
    return effectPlayer->IsHitFrameReached();
}

void EffectSequenceTask::BeginPhase2() {
    if (effectPlayer == nullptr)
        throw eng::NullReferenceException("EffectSequenceTask::BeginPhase2: the task has no effect player");
    effectPlayer->Start();
    effectPlayer->HandOver();
}

bool EffectSequenceTask::IsPhase2Done() {
    if (effectPlayer == nullptr)
        throw eng::NullReferenceException("EffectSequenceTask::IsPhase2Done: the task has no effect player");
    return effectPlayer->IsFinished();
}

}  // namespace game
