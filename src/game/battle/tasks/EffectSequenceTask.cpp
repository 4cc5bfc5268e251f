#include "game/battle/tasks/EffectSequenceTask.h"

#include "engine/core/Errors.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleResourceSet.h"
#include "game/battle/effects/BattleActionFactory.h"
#include "game/battle/tasks/BattleActionTask.h"

namespace game {

EffectSequenceTask::EffectSequenceTask() : effectTable(std::make_unique<BattleResourceSet>()) {
    effectTable->player = BattleActionTask::PlayOnTheBattlesLauncher;
}

EffectSequenceTask::~EffectSequenceTask() = default;

void EffectSequenceTask::SetupPhaseStates() {
    // The targets chosen when the action was queued may have fallen since.
    BattleAction& action = RequireAction("EffectSequenceTask::SetupPhaseStates");
    BattleActionFactory::ResolveTargets(action);
    CreateEffectPlayer();
    effectTable->Prepare(action);
}

bool EffectSequenceTask::IsPhase1Done() {
    if (effectPlayer == nullptr)
        throw eng::NullReferenceException("EffectSequenceTask::IsPhase1Done: the task has no effect player");
    return effectTable->AllLoaded() && effectPlayer->IsHitFrameReached();
}

void EffectSequenceTask::BeginPhase2() {
    if (effectPlayer == nullptr)
        throw eng::NullReferenceException("EffectSequenceTask::BeginPhase2: the task has no effect player");
    effectTable->PlayMainEffect();
    effectPlayer->Start();
    effectPlayer->HandOver();
}

bool EffectSequenceTask::IsPhase2Done() {
    if (effectPlayer == nullptr)
        throw eng::NullReferenceException("EffectSequenceTask::IsPhase2Done: the task has no effect player");
    // The entries are asked every frame, whether or not the effect still plays.
    const bool finished = effectPlayer->IsFinished();
    return finished && BattleResourceSet::IsPlaybackIdle();
}

}  // namespace game
