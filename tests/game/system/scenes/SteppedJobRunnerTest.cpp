/*
 * Exercises a runner that steps coroutine jobs once per frame, together with the state changes of
 * a single job. The fixture ties each job to a routine that writes into one shared log, so the
 * tests read both the order and the number of steps from that log while Frames drives the engine.
 * A routine can finish its own job or throw at a chosen step, which shows when the runner drops a
 * job and whether its neighbours still get their turn.
 */
#include "game/system/scenes/SteppedJobRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

using game::SteppedJob;

// A routine that writes its name into a shared log at each step and, at the step given, finishes its job.
class LoggingRoutine final : public eng::IEnumerator {
public:
    LoggingRoutine(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    // The name is logged and the counter raised before either trigger is checked, so the step that
    // finishes or fails still shows in the log. With finishAt = 2 the job finishes inside the
    // second call. Apart from a throw the answer is true, so this routine never runs out of steps
    // by itself.
    bool MoveNext() override {
        log_.push_back(name_);
        ++steps;
        if (job != nullptr && steps == finishAt)
            job->Finish();
        if (steps == throwAt)
            throw std::runtime_error(name_ + " failed");
        return true;
    }
    const eng::YieldValue& Current() const override { return current_; }
    std::string Describe() const override { return "routine " + name_; }

    // Raw back pointer that owns nothing. While it is null, finishAt has no effect.
    SteppedJob* job = nullptr;
    int steps = 0;
    // Steps are counted from 1, so -1 matches no step and leaves the trigger off.
    int finishAt = -1;
    int throwAt = -1;

private:
    std::string name_;
    std::vector<std::string>& log_;
    eng::YieldValue current_;
};

class SteppedJobRunnerTest : public EngineTest {
protected:
    // A running job over a new routine.
    std::pair<std::shared_ptr<SteppedJob>, std::shared_ptr<LoggingRoutine>> Job(const std::string& name) {
        auto routine = std::make_shared<LoggingRoutine>(name, log);
        auto job = std::make_shared<SteppedJob>(routine);
        // Set before the runner receives the job, so the routine can finish its job from its very
        // first step.
        routine->job = job.get();
        runner->Add(job);
        return {job, routine};
    }

    // The routines hold a reference to this vector, so it has to outlive their last step.
    std::vector<std::string> log;
    game::SteppedJobRunner* runner =
        eng::GameObject::Create(game::SteppedJobRunner::kObjectName)->AddComponent<game::SteppedJobRunner>();
};

TEST(SteppedJobTest, TheStatesFollowTheOperations) {
    SteppedJob idle;
    EXPECT_EQ(idle.GetState(), SteppedJob::kIdle);
    EXPECT_EQ(idle.Describe(), "") << "no routine";
    EXPECT_NO_THROW(idle.Step());
    std::vector<std::string> log;
    auto routine = std::make_shared<LoggingRoutine>("r", log);
    SteppedJob job(routine);
    EXPECT_TRUE(job.IsRunning());
    EXPECT_TRUE(job.Owns(routine.get()));
    EXPECT_FALSE(job.Owns(nullptr));
    EXPECT_EQ(job.Describe(), "routine r");
    job.Pause();
    EXPECT_EQ(job.GetState(), SteppedJob::kPaused);
    job.Finish();
    EXPECT_EQ(job.GetState(), SteppedJob::kFinished);
    EXPECT_FALSE(job.IsRunning());
}

TEST_F(SteppedJobRunnerTest, AJobFinishedInAFrameLeavesAtTheStartOfTheNextBeforeAnyStep) {
    auto [first, firstRoutine] = Job("a");
    auto [second, secondRoutine] = Job("b");
    firstRoutine->finishAt = 2;
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "b"}));
    EXPECT_TRUE(runner->ContainsRoutine(firstRoutine.get())) << "finished but not dropped yet";
    EXPECT_EQ(runner->Count(), 2u);

    // The runner drops the finished job first and then steps the one left, which adds a single "b"
    // to the four entries.
    Frames(1);
    EXPECT_EQ(log.back(), "b");
    EXPECT_EQ(log.size(), 5u) << "the finished job is not stepped again";
    EXPECT_FALSE(runner->ContainsRoutine(firstRoutine.get()));
    EXPECT_EQ(first->GetRoutine(), nullptr) << "a dropped job loses its routine";
    EXPECT_EQ(runner->Count(), 1u);
}

TEST_F(SteppedJobRunnerTest, PausedAndIdleJobsStayWithoutSteps) {
    auto [paused, pausedRoutine] = Job("p");
    paused->Pause();
    runner->Add(std::make_shared<SteppedJob>());
    Frames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(runner->Count(), 2u);
    EXPECT_TRUE(runner->ContainsRoutine(pausedRoutine.get()));
    // Starting the paused job again is enough to resume it: it never left the runner, so it is not
    // added a second time.
    paused->Start(pausedRoutine);
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"p"});
}

TEST_F(SteppedJobRunnerTest, RunningOutOfStepsDoesNotFinishAJob) {
    // The lambda captures nothing, so the coroutine does not depend on the temporary lambda
    // object, which is gone after this line.
    auto routine = [](int) -> eng::Routine { co_return; }(0).Share();
    auto job = std::make_shared<SteppedJob>(routine);
    runner->Add(job);
    Frames(3);
    EXPECT_TRUE(job->IsRunning());
    EXPECT_TRUE(runner->ContainsRoutine(routine.get()));
}

TEST_F(SteppedJobRunnerTest, RemovingByJobOrRoutineTakesItOutAtOnce) {
    auto [first, firstRoutine] = Job("a");
    auto [second, secondRoutine] = Job("b");
    runner->RemoveByRoutine(firstRoutine.get());
    EXPECT_FALSE(runner->ContainsRoutine(firstRoutine.get()));
    // No frame has run since the jobs were added, so the count of zero comes from the two removals
    // alone.
    runner->Remove(second.get());
    EXPECT_EQ(runner->Count(), 0u);
    Frames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(SteppedJobRunnerTest, AFailingRoutineIsReportedAndEndsWithoutHoldingUpTheOthers) {
    auto [failing, failingRoutine] = Job("a");
    auto [other, otherRoutine] = Job("b");
    // The throw comes after the log entry, so "a" is still recorded; the "b" behind it proves that
    // the runner went on in the same frame.
    failingRoutine->throwAt = 1;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(failing->GetState(), SteppedJob::kFinished);
    EXPECT_EQ(console().entries().back().type, eng::LogType::Exception);
    // The exception left the job finished, and it is dropped in the next frame just like a job
    // that finished itself.
    Frames(1);
    EXPECT_EQ(runner->Count(), 1u);
}

}  // namespace
