/*
 * Pins down the order in which task runners and the task queue start, update and end their tasks.
 * Probe tasks append each call to a shared event list, and the tests compare that list after each
 * step, so both the order and the frame of a call are checked. The runner tests cover the
 * sequential, parallel and queued modes, nesting, disposal and exceptions. The last test covers
 * the queue, where tasks move from pending to running by explicit calls.
 */
#include "game/system/tasks/TaskRunner.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Errors.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/ActionTaskWithArgs.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskQueue.h"
#include "support/EngineTest.h"

namespace {

using game::TaskRunner;
using Events = std::vector<std::string>;

// A task that records what the runner does with it and is done after a number of updates.
class ProbeTask : public game::Task {
public:
    // The list is held by reference, so it has to outlive the probe and whatever still holds it.
    ProbeTask(std::string name, Events& events, int updatesToFinish)
        : name_(std::move(name)), events_(events), remaining_(updatesToFinish) {}

    void Start() override {
        Task::Start();
        events_.push_back(name_ + ".start");
    }
    void Update() override {
        events_.push_back(name_ + ".update");
        // Runs before the countdown, so a callback that throws leaves the probe unfinished.
        if (onUpdate)
            onUpdate();
        // Counts down first: a probe made with 1 is done in its first update, one made with 2 in
        // its second.
        if (--remaining_ <= 0)
            SetState(kDone);
    }
    void End() override { events_.push_back(name_ + ".end"); }

    std::function<void()> onUpdate;

private:
    std::string name_;
    Events& events_;
    int remaining_;
};

class TaskRunnerTest : public ::testing::Test {
protected:
    std::shared_ptr<ProbeTask> Probe(const std::string& name, int updatesToFinish) {
        return std::make_shared<ProbeTask>(name, events, updatesToFinish);
    }
    // As a fixture member it outlives the runners and probes that are local to a test body.
    Events events;
};

TEST_F(TaskRunnerTest, SequentialRunsOneTaskAtATimeAndChainsTasksThatFinishAtOnce) {
    TaskRunner runner(TaskRunner::kSequential);
    runner.AddRange({Probe("a", 1), Probe("b", 1), Probe("c", 2), Probe("d", 1)});
    runner.Start();
    EXPECT_EQ(events, (Events{"a.start"}));

    events.clear();
    runner.Update();
    // a and b finish at once, so c starts and runs in the same update; the finished ones end together.
    EXPECT_EQ(events, (Events{"a.update", "b.start", "b.update", "c.start", "c.update", "a.end", "b.end"}));
    // The two are c, which has one update left, and d, which has not started yet.
    EXPECT_EQ(runner.GetActiveCount(), 2u);

    events.clear();
    runner.Update();
    // The second update finishes c, and d is then started, updated and finished in the same pass.
    // Both ends come after the updates.
    EXPECT_EQ(events, (Events{"c.update", "d.start", "d.update", "c.end", "d.end"}));
    EXPECT_EQ(runner.GetActiveCount(), 0u);

    TaskRunner empty(TaskRunner::kSequential);
    // A sequential runner needs a first task to start, unlike a queued one, which may start empty.
    EXPECT_THROW(empty.Start(), eng::NullReferenceException);
}

TEST_F(TaskRunnerTest, ParallelUpdatesEveryTaskAndEndsTheFinishedOnesInTheSameUpdate) {
    TaskRunner runner(TaskRunner::kParallel);
    runner.AddRange({Probe("a", 1), Probe("b", 2)});
    runner.Start();
    // Start reaches all the tasks here, where a sequential runner starts only the first.
    EXPECT_EQ(events, (Events{"a.start", "b.start"}));

    events.clear();
    runner.Update();
    EXPECT_EQ(events, (Events{"a.update", "b.update", "a.end"}));
    EXPECT_EQ(runner.GetActiveCount(), 1u);
    events.clear();
    runner.Update();
    EXPECT_EQ(events, (Events{"b.update", "b.end"}));
    EXPECT_EQ(runner.GetActiveCount(), 0u);
}

TEST_F(TaskRunnerTest, QueuedTasksStartAtTheNextUpdateEvenWhenQueuedDuringAnUpdate) {
    TaskRunner runner(TaskRunner::kQueued);
    runner.Start();
    auto first = Probe("first", 2);
    bool queuedLate = false;
    first->onUpdate = [&] {
        // The exchange gives back the old value, so only the first of the two updates queues the
        // late task.
        if (!std::exchange(queuedLate, true))
            runner.Enqueue(Probe("late", 1));
    };
    runner.Enqueue(first);
    EXPECT_TRUE(events.empty()) << "queuing starts nothing";

    runner.Update();
    EXPECT_EQ(events, (Events{"first.start", "first.update"}));
    EXPECT_EQ(runner.GetQueuedCount(), 1u) << "queued during the update: waits for the next one";

    events.clear();
    runner.Update();
    // The waiting task is started before anything is updated, then both are updated in order. The
    // ends follow once all the updates are over.
    EXPECT_EQ(events, (Events{"late.start", "first.update", "late.update", "first.end", "late.end"}));
}

TEST_F(TaskRunnerTest, ARunnerTaskIsDoneWhenItsNestedRunnerHasNothingLeft) {
    auto parallel = game::RunnerTask::Create(std::make_shared<TaskRunner>(TaskRunner::kParallel));
    parallel->Start();
    parallel->Update();
    EXPECT_TRUE(parallel->IsDone()) << "an empty parallel runner is done after one update";

    game::RunnerTask sequential;  // a sequential runner of its own, without tasks
    // The exception of an empty sequential runner passes through the task that wraps it.
    EXPECT_THROW(sequential.Start(), eng::NullReferenceException);
    EXPECT_THROW(game::RunnerTask::Create(nullptr), eng::ArgumentNullException);

    // A tree: a sequential group inside a parallel runner.
    TaskRunner outer(TaskRunner::kParallel);
    auto group = std::make_shared<game::RunnerTask>();
    group->Add(Probe("g1", 1));
    group->Add(Probe("g2", 1));
    outer.Add(group);
    outer.Add(Probe("p", 1));
    outer.Start();
    outer.Update();
    // Starting the group starts only g1. The group's single update then runs g1, chains to g2 and
    // ends both before the outer runner gets to p. The group's own calls are not in the list
    // because it is not a probe.
    EXPECT_EQ(events, (Events{"g1.start", "p.start", "g1.update", "g2.start", "g2.update", "g1.end", "g2.end",
                              "p.update", "p.end"}));
    EXPECT_EQ(outer.GetActiveCount(), 0u);
}

TEST_F(TaskRunnerTest, DisposeEndsEveryTaskHeldQueuedOnesIncludedAndTheRunnerIsThenUnusable) {
    TaskRunner runner(TaskRunner::kQueued);
    // A task added before the start becomes active with it, while one enqueued afterwards waits
    // for an update. This gives the disposal one task of each sort.
    runner.Add(Probe("active", 5));
    runner.Start();
    runner.Enqueue(Probe("queued", 1));
    events.clear();
    runner.Dispose();
    // The queued task gets its end call although it was never started.
    EXPECT_EQ(events, (Events{"active.end", "queued.end"}));
    EXPECT_EQ(runner.GetActiveCount(), 0u);
    EXPECT_THROW(runner.Add(Probe("more", 1)), eng::InvalidOperationException);
    runner.Update();  // does nothing
}

TEST_F(TaskRunnerTest, AnExceptionFromATaskPassesOutOfTheUpdate) {
    TaskRunner runner(TaskRunner::kParallel);
    auto failing = Probe("failing", 1);
    failing->onUpdate = [] { throw std::runtime_error("broken step"); };
    runner.Add(failing);
    runner.Start();
    EXPECT_THROW(runner.Update(), std::runtime_error);
    // The exception leaves before the probe is marked done and before the runner removes finished
    // tasks, so the task is still counted.
    EXPECT_EQ(runner.GetActiveCount(), 1u);
}

TEST_F(TaskRunnerTest, TheTaskKindsCallTheirPayloadUntilDoneAndDropItAtTheEnd) {
    int calls = 0;
    // Returning true marks the action as done, which happens on the third call.
    auto action = game::ActionTask::Create([&] { return ++calls == 3; });
    auto withArgs = std::make_shared<game::ActionTaskWithArgs>(
        [](game::ActionTaskWithArgs::Args& args) { return std::any_cast<int>(args.at(0)) == 7; },
        game::ActionTaskWithArgs::Args{std::any(7), std::any(std::string("kept"))});
    // Yielded waits are ignored: one step per update.
    auto body = []() -> eng::Routine {
        co_yield eng::WaitForSeconds{100.0f};
        co_yield eng::WaitForSeconds{100.0f};
    };
    // The lambda captures nothing, so the routine does not depend on the lambda object staying
    // alive.
    auto coroutine = game::CoroutineTask::Create(body());

    TaskRunner runner(TaskRunner::kParallel);
    runner.AddRange({action, withArgs, coroutine});
    action->Update();
    EXPECT_EQ(calls, 0) << "a task does nothing before it is started";
    runner.Start();
    // In this first update the action is called once, the task with arguments finishes, and the
    // coroutine runs to its first yield. The next update brings it to the second yield.
    runner.Update();
    EXPECT_TRUE(withArgs->IsDone());
    EXPECT_TRUE(withArgs->args().empty()) << "the arguments are dropped when the task ends";
    runner.Update();
    EXPECT_FALSE(coroutine->IsDone());
    runner.Update();
    EXPECT_TRUE(action->IsDone());
    EXPECT_TRUE(coroutine->IsDone()) << "two yields, then the end on the third step";
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(runner.GetActiveCount(), 0u);
}

using TaskQueueTest = EngineTest;

TEST_F(TaskQueueTest, TasksMoveFromPendingToRunningAndEndWhenFinishedOrCleared) {
    game::TaskQueue& queue = game::TaskQueue::Instance();
    EXPECT_EQ(queue.Peek(), nullptr);
    EXPECT_EQ(queue.TakeNext(), nullptr);
    // The list is local while the queue is reached through a static accessor, so no probe may be
    // left in the queue when the test returns.
    Events events;
    auto first = std::make_shared<ProbeTask>("first", events, 1);
    auto second = std::make_shared<ProbeTask>("second", events, 1);
    queue.Add(first);
    queue.AddAction([] { return true; });
    queue.Add(second);
    EXPECT_EQ(queue.Peek(), first);

    EXPECT_EQ(queue.TakeNext(), first);
    EXPECT_EQ(queue.pending().size(), 2u);
    EXPECT_EQ(queue.running().size(), 1u);
    queue.Finish(first);
    // There is no start event: neither adding a task nor taking it starts it. Finish ends the task
    // and removes it from the running ones.
    EXPECT_EQ(events, (Events{"first.end"}));
    EXPECT_TRUE(queue.running().empty());

    queue.TakeNext();  // the action is running, the second probe still pending
    // Clear has to empty both lists, and it ends the second probe even though that was never
    // taken.
    queue.Clear();
    EXPECT_EQ(events, (Events{"first.end", "second.end"}));
    EXPECT_TRUE(queue.pending().empty());
    EXPECT_TRUE(queue.running().empty());
}

}  // namespace
