/*
 * Steps the controller's routines by hand, frame by frame, to check when they finish and what they
 * leave behind. RunTask drives a task to its end and measures it, while tests that must look
 * between two steps call Update or MoveNext themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/view/FieldMapController.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/TaskRunner.h"
#include "support/EngineTest.h"

namespace {

using game::FieldMapController;

class FieldMapControllerRoutinesTest : public EngineTest {
protected:
    // Starts the task and updates it once a frame until it is done; answers the frames it took (the first
    // step runs in the frame it starts) and the seconds of frame time that passed.
    struct Run {
        // Stays 0 when the first Update already finishes the task.
        int frames = 0;
        float seconds = 0.0f;
    };
    // A task that never finishes stops at the limit without failing here, so the caller has to
    // check the result.
    Run RunTask(const game::TaskPtr& task, int limit = 200) {
        Run run;
        const float start = eng::Time::time();
        task->Start();
        task->Update();
        while (!task->IsDone() && run.frames < limit) {
            Frames(1);
            ++run.frames;
            task->Update();
        }
        run.seconds = eng::Time::time() - start;
        return run;
    }

    FieldMapController controller;
};

TEST_F(FieldMapControllerRoutinesTest, TheMusicWaitLastsATenthOfASecondOnlyAfterAStoppedMusic) {
    Run idle = RunTask(controller.CreateParallelRoutine());
    EXPECT_EQ(idle.frames, 1) << "nothing stopped: one frame";

    // The flag asks for the wait, and the routine clears it by the time it is done.
    controller.SetMusicWaitPending(true);
    Run waited = RunTask(controller.CreateParallelRoutine());
    EXPECT_GE(waited.seconds, 0.1f);
    EXPECT_GT(waited.frames, 1);
    EXPECT_FALSE(controller.IsMusicWaitPending());
}

TEST_F(FieldMapControllerRoutinesTest, AMapWithoutMusicEndsTheSoundRoutineAtOnce) {
    game::TaskPtr sound = controller.CreateMapSoundRoutine(false);
    EXPECT_EQ(RunTask(sound).frames, 0);
}

TEST_F(FieldMapControllerRoutinesTest, TheBuilderModeIsSetAfterOneFrame) {
    auto builder = std::make_shared<game::FieldMapBuilder>();
    controller.SetBuilder(builder);
    game::TaskPtr mode = controller.CreateBuilderModeRoutine(2);
    // Stepped by hand because the mode has to be seen unchanged after the first Update and set
    // after the second.
    mode->Start();
    mode->Update();
    EXPECT_NE(builder->GetMode(), 2);
    Frames(1);
    mode->Update();
    EXPECT_EQ(builder->GetMode(), 2);
}

TEST_F(FieldMapControllerRoutinesTest, AMapLoadWithoutARequestIsAnErrorAndLoadsNothing) {
    eng::Routine load = controller.MapLoadRoutine();
    EXPECT_TRUE(load.MoveNext()) << "the collection's frame";
    // The error comes out of the second step, past the first yield, so creating the routine and
    // taking one step do not throw.
    EXPECT_THROW(load.MoveNext(), eng::InvalidOperationException);
}

TEST_F(FieldMapControllerRoutinesTest, TheMapStartRunsItsRunnerToTheEndAndDisposesIt) {
    int steps = 0;
    auto runner = std::make_shared<game::TaskRunner>(game::TaskRunner::kSequential);
    // The action is called again until it returns true, here on the third call. The test keeps its
    // own pointer to the runner to inspect it after the routine ends.
    runner->Add(game::ActionTask::Create([&steps] { return ++steps == 3; }));
    RunTask(controller.CreateMapStartRoutine(runner));
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(runner->GetActiveCount(), 0u);
    EXPECT_THROW(runner->Start(), eng::Exception) << "disposed";
}

}  // namespace
