/*
 * Steps a task that plays three motions in a row through its second phase and checks what each
 * step waits for. SetUp starts that phase with an actor that isn't ready, so a test finds the
 * sequence in state 0 and opens the gates one at a time: the actor's readiness, the controller's
 * counter and its pending steps. An UpdatePhase2 call moves the sequence on by at most one state
 * in these tests, which makes the waits visible between calls.
 */
#include "game/battle/tasks/MotionSequenceTask.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/rules/ShakeController.h"
#include "game/state/owned/BattleAction.h"

namespace {

using game::MotionSequenceTask;
using game::UnitMotionController;

// An actor whose readiness the test sets.
class GatedActor final : public game::ActorStateMachineBase {
public:
    bool CanProceed() override { return ready; }
    bool ready = false;
};

// Ada acting with a motion controller whose actor the test holds back; the task plays its second phase, where
// the sequence takes the cast stage's place.
class MotionSequenceTaskTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        auto owned = std::make_unique<UnitMotionController>(true);
        motion = owned.get();
        actor = std::make_shared<GatedActor>();
        motion->SetActorStateMachine(actor);
        // Mode 1: the action phases the task plays show on the actor.
        motion->SetMode(1);
        party[0]->SetMotionControl(std::move(owned));
        command = Command(900, 12);
        action = Action(party[0].get(), command);
        task.SetAction(action.get());
        // The first motion is played on entering the phase, so the controller and the actor have
        // to be in place before this call.
        task.BeginPhase2();
    }
    int Sequence() const { return task.sequenceMachine.CurrentKey(); }

    UnitMotionController* motion = nullptr;
    std::shared_ptr<GatedActor> actor;
    const game::MasterRecord* command = nullptr;
    time_test::ActionPtr action;
    MotionSequenceTask task;
};

TEST_F(MotionSequenceTaskTest, PlaysItsThreeMotionsWaitingOnTheActorTheCounterAndThePendingSteps) {
    EXPECT_EQ(Sequence(), 0);
    EXPECT_EQ(motion->GetActionPhase(), 2);
    EXPECT_EQ(motion->poseValue, 2) << "the wind-up pose";
    task.UpdatePhase2();
    EXPECT_EQ(Sequence(), 0) << "waits while the actor may not go on";

    actor->ready = true;
    // Raised before the update that enters state 1, so that the next update finds that state's
    // gate closed.
    motion->ChangeCounter(true);
    task.UpdatePhase2();
    EXPECT_EQ(Sequence(), 1);
    EXPECT_EQ(motion->poseValue, 0);
    EXPECT_EQ(motion->GetActionPhase(), 1);
    task.UpdatePhase2();
    EXPECT_EQ(Sequence(), 1) << "waits while the motion counter is raised";

    motion->ChangeCounter(false);
    task.UpdatePhase2();
    EXPECT_EQ(Sequence(), 2);
    EXPECT_EQ(motion->GetActionPhase(), 2);

    actor->ready = false;
    // Both gates of state 2 are now shut. They open in turn: readiness first, which lets the actor
    // stand, then the pending steps, which end the sequence.
    motion->pendingSteps = 1;
    task.UpdatePhase2();
    EXPECT_EQ(Sequence(), 2) << "waits while the actor may not go on";
    actor->ready = true;
    task.UpdatePhase2();
    EXPECT_EQ(motion->GetActionPhase(), 0) << "the actor stands once it may go on";
    EXPECT_EQ(Sequence(), 2) << "waits while steps are pending";

    motion->pendingSteps = 0;
    task.UpdatePhase2();
    EXPECT_EQ(Sequence(), 3);
    EXPECT_EQ(task.Phase2State(), 6) << "the stage ends in the wait for the effects' end";
    task.UpdatePhase2();
    EXPECT_TRUE(task.IsPhase2Done());
}

TEST_F(MotionSequenceTaskTest, TheFixedPoseFlagKeepsThePose) {
    MotionSequenceTask fixedTask;
    motion->fixedPose = true;
    // 7 is neither the wind-up pose 2 nor the 0 that follows it, so a pose written by either step
    // would show.
    motion->poseValue = 7;
    fixedTask.SetAction(action.get());
    fixedTask.BeginPhase2();
    EXPECT_EQ(motion->poseValue, 7);
    actor->ready = true;
    fixedTask.UpdatePhase2();
    EXPECT_EQ(fixedTask.sequenceMachine.CurrentKey(), 1);
    EXPECT_EQ(motion->poseValue, 7);
}

TEST_F(MotionSequenceTaskTest, OnlyACommandWhoseEntryIsOfKind1FlashesTheScreen) {
    auto* shake = eng::GameObject::Create("Shake")->AddComponent<game::ShakeController>();
    shake->Initialize();
    // Kind 2 goes first, because a flash started by kind 1 would still be running when the still
    // state is checked.
    for (const int kind : {2, 1}) {
        MotionSequenceTask flashing;
        // The entry is keyed by the record pointer, so it needs the same command the action
        // carries.
        flashing.commandKinds[command] = kind;
        flashing.SetAction(action.get());
        flashing.BeginPhase2();
        actor->ready = true;
        flashing.UpdatePhase2();
        flashing.UpdatePhase2();
        EXPECT_EQ(flashing.sequenceMachine.CurrentKey(), 2) << "kind " << kind;
        EXPECT_EQ(shake->CurrentState(),
                  kind == 1 ? game::ShakeController::kShaking : game::ShakeController::kStill)
            << "kind " << kind;
    }
    // The flash lasts 0.2 s and the task does not wait for it.
    Frames(30);
    EXPECT_EQ(shake->CurrentState(), game::ShakeController::kStill);
}

}  // namespace
