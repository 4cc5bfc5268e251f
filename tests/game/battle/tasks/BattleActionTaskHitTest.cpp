/*
 * Drives a BattleActionTask frame by frame and measures how long its hit step, phase-2 state 3,
 * lasts. The step ends when the actor can proceed, when the unit's motion is held, or when a wait
 * limit runs out and a console warning is logged. SetUp brings the task to the start of phase 2,
 * and FramesInHit does the counting on which both tests rest.
 */
#include "game/battle/tasks/BattleActionTask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Console.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/time/TimeTestSupport.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/state/owned/BattleAction.h"

namespace {

// An actor whose motion the test ends.
class MovingActor final : public game::ActorStateMachineBase {
public:
    bool CanProceed() override { return done; }
    bool done = false;
};

// Ada strikes the first foe with a plain task: its hit step waits for her actor before the action may end.
class BattleActionTaskHitTest : public time_test::TimeSystemTest {
protected:
    void SetUp() override {
        TimeSystemTest::SetUp();
        auto owned = std::make_unique<game::UnitMotionController>(true);
        // The raw pointer is taken before the move, because the unit owns the controller
        // afterwards.
        motion = owned.get();
        actor = std::make_shared<MovingActor>();
        motion->SetActorStateMachine(actor);
        party[0]->SetMotionControl(std::move(owned));
        action = Action(party[0].get(), Command(900, 2));
        action->targets = {foes[0].get()};
        task.SetAction(action.get());
        task.BeginPhase2();
    }
    // Frames with the task's update until it leaves the hit step (at most `frames`); the frames it took.
    int FramesInHit(game::BattleActionTask& played, int frames) {
        int taken = 0;
        // The lead-in to state 3 has its own cap of 60 frames and is not part of the result.
        while (played.Phase2State() != 3 && taken < 60) {
            Frames(1);
            played.UpdatePhase2();
            ++taken;
        }
        EXPECT_EQ(played.Phase2State(), 3) << "the hit step";
        int inHit = 0;
        while (played.Phase2State() == 3 && inHit < frames) {
            Frames(1);
            played.UpdatePhase2();
            ++inHit;
        }
        // A result equal to the cap means the step was still running; a smaller one means the task
        // left it.
        return inHit;
    }
    bool Warned() {
        for (const eng::LogEntry& entry : console().entries())
            if (entry.text.find("the actor's motion still runs") != std::string::npos)
                return true;
        return false;
    }

    game::UnitMotionController* motion = nullptr;
    std::shared_ptr<MovingActor> actor;
    time_test::ActionPtr action;
    game::BattleActionTask task;
};

TEST_F(BattleActionTaskHitTest, TheHitStepWaitsUntilTheActorsMotionIsOver) {
    EXPECT_EQ(FramesInHit(task, 120), 120) << "two seconds, and the strike still runs";
    actor->done = true;
    Frames(1);
    task.UpdatePhase2();
    EXPECT_NE(task.Phase2State(), 3) << "the strike is over: the action goes on";
    EXPECT_FALSE(Warned());
}

TEST_F(BattleActionTaskHitTest, AHeldMotionIsNotWaitedForAndAMotionThatNeverEndsIsGivenUp) {
    motion->SetHold(true, 0);
    // The actor's done flag is still false here, so only the hold can end the step this early.
    EXPECT_LT(FramesInHit(task, 120), 40)
        << "the escape run holds the unit on purpose: only the hit's own wait";
    EXPECT_FALSE(Warned());

    motion->SetHold(false, 0);
    game::BattleActionTask stuck;
    stuck.SetAction(action.get());
    stuck.BeginPhase2();
    const int frames = FramesInHit(stuck, 600);
    // Two frames of slack at 60 frames a second; staying under 600 shows that the step ended
    // before the cap.
    EXPECT_GT(frames, static_cast<int>(game::BattleActionTask::kActorWaitLimitSeconds * 60.0f) - 2);
    EXPECT_LT(frames, 600) << "given up";
    EXPECT_TRUE(Warned());
}

}  // namespace
