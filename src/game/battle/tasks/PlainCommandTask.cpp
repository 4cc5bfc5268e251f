/*
 * Runs the end hook of the plain command tasks, where the kind of the action's first command
 * chooses one closing step, and puts an actor back to motion 0 on demand. The finish stage reaches
 * the hook through OnFinishEnter; ResetMotion is not called from there.
 */
#include "game/battle/tasks/PlainCommandTask.h"

#include "engine/core/Errors.h"
#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSceneObjectSet.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {
namespace {

constexpr int kCommandKindColumn = 4;

}  // namespace

void PlainCommandTask::SetupPhaseStates() {
    phaseStatesSet_ = true;
    BattleActionTask::SetupPhaseStates();
}

// An action without a command, or with a kind not listed here, ends quietly. The effect player is
// demanded only by kind 628, so a task without one can still finish with kind 16.
void PlainCommandTask::RunEndHook() {
    BattleAction& action = RequireAction("PlainCommandTask::RunEndHook");
    const MasterRecord* command = action.GetFirstCommand();
    if (command == nullptr)
        return;
    switch (command->GetInt(kCommandKindColumn)) {
        // The results go to the scene objects only after the hand-over.
        case kResultHandOverKind:
            if (effectPlayer == nullptr)
                throw eng::NullReferenceException(
                    "PlainCommandTask::RunEndHook: the task has no effect player");
            effectPlayer->HandOver();
            BattleManager::Instance().GetSceneObjects().SetResults(effectPlayer->Results());
            return;
        case kConditionEndKind:
            BattleUtility::RemoveUnitCondition(action.actor, kEndedCondition);
            return;
        default:
            return;
    }
}

void PlainCommandTask::ResetMotion() {
    BattleUnit* actor = RequireAction("PlainCommandTask::ResetMotion").actor;
    if (actor == nullptr)
        throw eng::NullReferenceException("PlainCommandTask::ResetMotion: the action has no actor");
    actor->TrySetMotionValue(0);
    actor->PlayMotionDirect(0);
}

}  // namespace game
