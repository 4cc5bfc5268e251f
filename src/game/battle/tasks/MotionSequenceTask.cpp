/*
 * Runs the actor through wind-up, step and strike on a state machine of its own: entering the cast
 * stage builds it and the cast updates drive it. The first three states play a motion on entry,
 * and their updates poll the actor until the next state may start. The last state writes a log
 * line and hands the stage on. The strike's flash runs apart from this, on the shake controller.
 */
#include "game/battle/tasks/MotionSequenceTask.h"

#include <fmt/format.h>

#include "engine/core/Coroutine.h"
#include "engine/core/Errors.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/ShakeController.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace game {
namespace {

constexpr std::int32_t kWindUpPose = 2;
constexpr std::int32_t kFlashPattern = 1;

// The routine takes nothing from the task, so a flash goes on to its end even if the task is gone
// before the 0.2 s are over.
eng::Routine MotionSequenceFlash() {
    ShakeController::Instance()->Start(kFlashPattern, 0.0f);
    co_yield eng::WaitForSeconds{MotionSequenceTask::kFlashSeconds};
    // The routine runs on the shake controller, so it is there still.
    ShakeController::Instance()->Stop();
}

}  // namespace

void MotionSequenceTask::Setup() {
    sequenceMachine.AddState(
        0, [this] { EnterWindUp(); }, [this] { UpdateWindUp(); });
    sequenceMachine.AddState(
        1, [this] { EnterStep(); }, [this] { UpdateStep(); });
    sequenceMachine.AddState(
        2, [this] { EnterStrike(); }, [this] { UpdateStrike(); });
    sequenceMachine.AddState(3, [this] { EnterEnd(); });
    sequenceMachine.ChangeState(0);
}

void MotionSequenceTask::Flash() {
    if (ShakeController::HasInstance())
        ShakeController::Instance()->StartCoroutine(MotionSequenceFlash());
}

// Throws on a missing actor rather than giving null, so the states can use the reference without a
// test.
BattleUnit& MotionSequenceTask::Actor() const {
    BattleUnit* actor = RequireAction("MotionSequenceTask").actor;
    if (actor == nullptr)
        throw eng::NullReferenceException("MotionSequenceTask: the action has no actor");
    return *actor;
}

bool MotionSequenceTask::ActorCanProceed() const {
    return BattleActionTask::ActorCanProceed(&Actor());
}

void MotionSequenceTask::Play(std::int32_t phase) {
    if (Actor().GetMotionControl() != nullptr)
        Actor().PlayMotionDirect(phase);
}

void MotionSequenceTask::EnterWindUp() {
    if (UnitMotionController* motion = MotionOf(&Actor()); motion != nullptr && !motion->fixedPose)
        motion->poseValue = kWindUpPose;
    Play(2);
}

void MotionSequenceTask::UpdateWindUp() {
    if (!ActorCanProceed())
        return;
    // Undoes the wind-up pose before the step begins; a controller with a fixed pose was not given
    // one and is left alone.
    if (UnitMotionController* motion = MotionOf(&Actor()); motion != nullptr && !motion->fixedPose)
        motion->poseValue = 0;
    sequenceMachine.ChangeState(1);
}

void MotionSequenceTask::EnterStep() {
    Play(1);
}

void MotionSequenceTask::UpdateStep() {
    const UnitMotionController* motion = MotionOf(&Actor());
    if (motion == nullptr || motion->GetCounter() == 0)
        sequenceMachine.ChangeState(2);
}

void MotionSequenceTask::EnterStrike() {
    counter = 0;
    Play(2);
    effectTable->PlayMainEffect();
    // The lookup compares record addresses, not ids, so the map must hold the very record the
    // action returns.
    const auto entry = commandKinds.find(GetAction()->GetFirstCommand());
    if (entry != commandKinds.end() && entry->second == kFlashKind)
        Flash();
}

void MotionSequenceTask::EnterEnd() {
    // One line per sequence played: the run's log shows that the three motions came to their end.
    const MasterRecord* command = GetAction()->GetFirstCommand();
    Log::Instance().Write(LogLevel::General, fmt::format("Battle: {} ends its motion sequence for command {}",
                                                         BattleCommandFlow::DescribeUnit(&Actor()),
                                                         command != nullptr ? command->GetId() : 0));
    ChangePhase2State(6);
}

void MotionSequenceTask::UpdateStrike() {
    if (!ActorCanProceed())
        return;
    // Runs on each update once the actor may go on, until the actor is settled and has no steps
    // left. With pendingSteps at 2, even a settled actor gets motion 0 again and the state stays.
    Play(0);
    const UnitMotionController* motion = MotionOf(&Actor());
    if (IsActorSettled() && (motion == nullptr || motion->pendingSteps == 0))
        sequenceMachine.ChangeState(3);
}

}  // namespace game
