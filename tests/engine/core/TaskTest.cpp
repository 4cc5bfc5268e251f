/*
 * Checks when coroutines waiting for a task continue, on which thread, and what happens to
 * results, faults and unfinished coroutine frames. Small coroutines wait for a task and log text
 * stamped with the frame number, while tests complete that task by hand, from another thread or
 * through the thread pool. Resumptions of pending waits are queued, so tests run frames to drain
 * them and read the stamps to see which frame did it. The last part runs jobs on worker threads
 * and requires the main thread to see the same log as with inline jobs.
 */
#include "engine/core/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/JobTimings.h"

// The tests sit in the engine's namespace rather than importing it, so nothing leaks into the sources
// compiled with this one.
namespace eng {

namespace {

using Log = std::vector<std::string>;

// Stamps the text with the current frame, such as "after 9@3". The count is 0 until the first
// frame runs.
std::string At(const std::string& what) {
    return what + "@" + std::to_string(Time::frameCount());
}

// An engine Routine is stepped by the scheduler, so it cannot hand its frame to a task.
template <class P>
concept CanAwaitTaskFrom = requires(detail::TaskAwaiter<int> awaiter, std::coroutine_handle<P> h) {
    awaiter.await_suspend(h);
};
// Checked at compile time, because a wait that is not allowed would not build and so could not be
// tested at run time.
static_assert(CanAwaitTaskFrom<AsyncRoutine::promise_type>);
static_assert(CanAwaitTaskFrom<detail::TaskPromise<int>>);
static_assert(!CanAwaitTaskFrom<Routine::promise_type>);

// Runs up to its first pending await as soon as it is called, so "before" carries the caller's
// frame number. The task is passed by value and lives in the coroutine frame, but the log is a
// bare pointer and must outlive the wait.
AsyncRoutine AwaitAndNote(Task<int> task, Log* log) {
    log->push_back(At("before"));
    const int value = co_await task;
    log->push_back(At("after " + std::to_string(value)));
}

Task<int> AddOne(Task<int> task) {
    const int value = co_await task;
    co_return value + 1;
}

// The second AddOne starts after the first has finished, so the two waits follow one another. For
// a task holding 1 the result is (1 + 1) + (1 + 1) = 4.
Task<int> Twice(Task<int> task) {
    const int first = co_await AddOne(task);
    const int second = co_await AddOne(task);
    co_return first + second;
}

Task<std::string> CatchFault(Task<int> task) {
    try {
        // The value is dropped; what matters is that the await itself rethrows the task's fault
        // here, inside the try. A fault other than IOException would pass on to this coroutine's
        // own task.
        co_await task;
    } catch (const IOException& e) {
        co_return std::string("caught: ") + e.what();
    }
    co_return "no fault";
}

class TaskTest : public EngineTest {};

TEST_F(TaskTest, AwaitingACompletedTaskContinuesAtOnce) {
    TaskCompletionSource<int> done;
    done.SetResult(5);
    Log log;
    AwaitAndNote(done.task(), &log);
    AwaitAndNote(Task<int>::FromResult(7), &log);
    EXPECT_EQ(log, (Log{"before@0", "after 5@0", "before@0", "after 7@0"}));

    const Task<int> sum = Twice(Task<int>::FromResult(1));
    ASSERT_TRUE(sum.IsCompleted()) << "a chain of completed awaits costs no frame";
    EXPECT_EQ(sum.Result(), 4);
}

TEST_F(TaskTest, AwaitingAPendingTaskResumesAtTheDrainAfterItCompletes) {
    TaskCompletionSource<int> source;
    Log log;
    AwaitAndNote(source.task(), &log);
    Frames(2);
    EXPECT_EQ(log, (Log{"before@0"}));

    source.SetResult(9);
    EXPECT_EQ(log, (Log{"before@0"})) << "completing never resumes the awaiter inline";
    // Two frames have already passed, so the drain that resumes the awaiter belongs to the third
    // and stamps "@3".
    Frames(1);
    EXPECT_EQ(log, (Log{"before@0", "after 9@3"}));
}

TEST_F(TaskTest, TaskCompletedDuringUpdateResumesItsAwaiterInThatFramesCoroutinePhase) {
    struct Completer : MonoBehaviour {
        TaskCompletionSource<int>* source = nullptr;
        void Update() override {
            // Completing in the second frame's Update is early enough for the drain later in that
            // same frame, hence "@2" and not "@3".
            if (Time::frameCount() == 2)
                source->SetResult(1);
        }
    };
    TaskCompletionSource<int> source;
    GameObject::Create("completer")->AddComponent<Completer>()->source = &source;
    Log log;
    AwaitAndNote(source.task(), &log);
    Frames(2);
    EXPECT_EQ(log, (Log{"before@0", "after 1@2"}));
}

// Each link of a pending chain costs a drain: completing the source posts the waiting AddOne, and
// its completion posts Twice.
TEST_F(TaskTest, TaskCoroutineCompletesWhenItReturnsAndResultThrowsWhilePending) {
    TaskCompletionSource<int> source;
    const Task<int> twice = Twice(source.task());
    EXPECT_FALSE(twice.IsCompleted());
    EXPECT_THROW(twice.Result(), InvalidOperationException) << "reading a pending result never blocks";

    source.SetResult(10);
    Frames(1);
    // The first AddOne resumed at this drain and completed; Twice, posted meanwhile, waits for the next one.
    EXPECT_FALSE(twice.IsCompleted());
    Frames(1);
    // The second AddOne awaits a completed task and runs straight through.
    ASSERT_TRUE(twice.IsCompletedSuccessfully());
    // (10 + 1) + (10 + 1) = 22.
    EXPECT_EQ(twice.Result(), 22);
    EXPECT_EQ(twice.Exception(), nullptr);
}

TEST_F(TaskTest, FaultsReachTheAwaiterAndResult) {
    TaskCompletionSource<int> source;
    const Task<int> added = AddOne(source.task());
    // Waits for the same task as AddOne does, so one fault has to reach two awaiters.
    const Task<std::string> caught = CatchFault(source.task());
    source.SetException(IOException("disk on fire"));
    Frames(1);

    ASSERT_TRUE(added.IsFaulted());
    // AddOne does not catch anything, so the source's fault becomes the fault of its own task.
    // Result() and Exception() hand over the same kind of exception.
    EXPECT_THROW(added.Result(), IOException);
    EXPECT_THROW(std::rethrow_exception(added.Exception()), IOException);
    EXPECT_EQ(caught.Result(), "caught: disk on fire");
    // Delivering the fault to the awaiters has not used it up: the source's task still rethrows
    // it.
    EXPECT_THROW(source.task().Result(), IOException);
    EXPECT_EQ(console().entries().size(), 0u) << "a fault held by a task is not logged";
}

TEST_F(TaskTest, ACompletionSourceCompletesOnce) {
    TaskCompletionSource<int> source;
    source.SetResult(1);
    // After the first completion the Set calls throw and the Try calls return false, and the
    // stored 1 stays as it was.
    EXPECT_THROW(source.SetResult(2), InvalidOperationException);
    EXPECT_THROW(source.SetException(IOException("late")), InvalidOperationException);
    EXPECT_FALSE(source.TrySetResult(3));
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(IOException("late"))));
    EXPECT_EQ(source.task().Result(), 1);

    TaskCompletionSource<void> signal;
    // The rule also holds when the first completion is a fault: the later result is refused and
    // the fault remains.
    EXPECT_TRUE(signal.TrySetException(std::make_exception_ptr(FormatException("bad"))));
    EXPECT_FALSE(signal.TrySetResult());
    EXPECT_THROW(signal.SetResult(), InvalidOperationException);
    EXPECT_THROW(signal.task().Result(), FormatException);

    // A null exception pointer is refused. A default-made Task belongs to no source or coroutine,
    // so even asking for its state throws.
    EXPECT_THROW(TaskCompletionSource<int>().SetException(std::exception_ptr()), ArgumentNullException);
    EXPECT_THROW(Task<int>().IsCompleted(), InvalidOperationException);
}

TEST_F(TaskTest, TaskCompletedOnAnotherThreadResumesItsAwaiterOnTheMainThreadNextFrame) {
    TaskCompletionSource<int> source;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id resumedOn;
    Log log;
    // The lambda captures nothing and takes what it needs as parameters, which are stored in the
    // coroutine frame. The closure is a temporary that is gone after this statement, so captures
    // would dangle once the coroutine resumes.
    [](Task<int> task, Log* out, std::thread::id* where) -> AsyncRoutine {
        const int value = co_await task;
        *where = std::this_thread::get_id();
        out->push_back(At("resumed " + std::to_string(value)));
    }(source.task(), &log, &resumedOn);

    std::thread worker([&source] { source.SetResult(42); });
    // After the join, SetResult has finished on the worker. The log being empty at that point
    // shows that the worker did not run the awaiter itself.
    worker.join();
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (Log{"resumed 42@1"}));
    EXPECT_EQ(resumedOn, mainThread);
}

TEST_F(TaskTest, AsyncRoutineExceptionIsLoggedOnceAndNeverReachesTheCaller) {
    TaskCompletionSource<void> source;
    auto failAfter = [](Task<void> task) -> AsyncRoutine {
        co_await task;
        throw FormatException("late failure");
    };
    auto failAtOnce = []() -> AsyncRoutine {
        throw KeyNotFoundException("early failure");
        // Not reached, but its presence makes the lambda a coroutine. Without it the exception
        // would go straight to the caller.
        co_return;
    };
    EXPECT_NO_THROW(failAtOnce());
    ASSERT_EQ(console().Count(LogType::Exception), 1u);
    EXPECT_EQ(console().entries().back().text, "KeyNotFoundException: early failure");

    failAfter(source.task());
    // Completing the task just queues the coroutine; its exception is thrown and logged while the
    // frames below run.
    source.SetResult();
    Frames(2);
    ASSERT_EQ(console().Count(LogType::Exception), 2u);
    EXPECT_EQ(console().entries().back().text, "FormatException: late failure");
}

TEST_F(TaskTest, ThreadPoolRunsInlineButAwaitersResumeAtTheNextDrain) {
    std::thread::id ranOn;
    // Under this fixture's configuration the job runs inside Run, on the calling thread, and is
    // finished when Run returns.
    const Task<int> job = ThreadPool::Run([&ranOn] {
        ranOn = std::this_thread::get_id();
        return 6;
    });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    ASSERT_TRUE(job.IsCompleted());
    EXPECT_EQ(job.Result(), 6);

    Log log;
    // The job is already complete, yet the awaiter is held until the next drain. A task made by
    // FromResult, by contrast, lets its awaiter continue at once.
    AwaitAndNote(job, &log);
    EXPECT_EQ(log, (Log{"before@0"}));
    Frames(1);
    EXPECT_EQ(log, (Log{"before@0", "after 6@1"}));

    // The exception is kept in the task and does not come out of Run, even though the job runs
    // inline.
    const Task<void> failing = ThreadPool::Run([] { throw IOException("read error"); });
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), IOException);
}

TEST_F(TaskTest, ContinueWithRunsWhereTheTaskCompletesAndCarriesFaults) {
    TaskCompletionSource<int> source;
    std::vector<int> seen;
    // The continuation receives the completed task and not its value, so a faulted task would
    // rethrow inside it at Result().
    const Task<std::string> text = source.task().ContinueWith([&seen](const Task<int>& t) {
        seen.push_back(t.Result());
        return std::to_string(t.Result());
    });
    // What the continuation throws becomes the fault of the task that ContinueWith returned; the
    // source's task keeps its result of 3.
    const Task<void> failing =
        source.task().ContinueWith([](const Task<int>&) { throw InvalidCastException("no"); });
    EXPECT_FALSE(text.IsCompleted());
    source.SetResult(3);
    EXPECT_EQ(seen, (std::vector<int>{3})) << "run on the completing thread, without a frame";
    EXPECT_EQ(text.Result(), "3");
    EXPECT_THROW(failing.Result(), InvalidCastException);

    const Task<int> late = source.task().ContinueWith([](const Task<int>& t) { return t.Result() * 2; });
    EXPECT_EQ(late.Result(), 6) << "a completed task runs the continuation at once";
}

TEST_F(TaskTest, AbandonedTaskFreesTheCoroutinesWaitingForIt) {
    struct Tracker {
        int* destroyed;
        // The tracker is a local of the coroutine and lives across the await, so the count rises
        // when the coroutine frame is destroyed or finishes.
        ~Tracker() { ++*destroyed; }
    };
    int destroyed = 0;
    bool resumed = false;
    // Declared outside the block so that it outlives the source and can be asked afterwards.
    Task<int> outer;
    {
        // The waiting coroutine holds its own copy of this source's task, but that must not keep
        // the wait alive: once the source goes out of scope, nobody can complete the task any
        // more.
        TaskCompletionSource<int> source;
        outer = [](Task<int> task, int* count, bool* flag) -> Task<int> {
            Tracker tracker{count};
            const int value = co_await task;
            *flag = true;
            co_return value;
        }(source.task(), &destroyed, &resumed);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1) << "the waiting frame was destroyed with its locals";
    Frames(1);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(outer.IsCompleted()) << "its own task can never complete either";
}

// Uses its own host instead of the fixture, since the engine has to shut down within the test. The
// counter sits outside the block because it is still written to during that shutdown.
TEST(TaskShutdownTest, ResumptionStillQueuedWhenTheEngineShutsDownFreesItsCoroutine) {
    struct Tracker {
        int* destroyed;
        ~Tracker() { ++*destroyed; }
    };
    int destroyed = 0;
    {
        EngineHost host(testing_support::DefaultTestConfig());
        TaskCompletionSource<int> source;
        [](Task<int> task, int* count) -> AsyncRoutine {
            Tracker tracker{count};
            co_await task;
        }(source.task(), &destroyed);
        // Queues the resumption, and no frame follows to drain it. The coroutine is thus still
        // suspended when the block ends, and destroying the host has to free it.
        source.SetResult(1);
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
}

}  // namespace

namespace {

class WorkerThreadTest : public EngineTest {
protected:
    WorkerThreadTest() : EngineTest(WithWorkers()) {}
    // Static because it runs as an argument to the base constructor, before any part of the
    // fixture exists.
    static EngineConfig WithWorkers() {
        EngineConfig config = testing_support::DefaultTestConfig();
        config.workerThreads = 2;
        return config;
    }
};

TEST_F(WorkerThreadTest, JobsRunOnWorkerThreadsAndTheirFaultsReachTheAwaitingSide) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<Task<std::thread::id>> jobs;
    for (int i = 0; i < 4; ++i)
        jobs.push_back(ThreadPool::Run([] { return std::this_thread::get_id(); }));
    const Task<void> failing = ThreadPool::Run([] { throw FormatException("bad part"); });
    // The results are read with no frame run and no explicit wait, so a job's outcome has to be
    // available without help from the loop. The pending task of a completion source behaves
    // differently: its Result() throws.
    for (const auto& job : jobs)
        EXPECT_NE(job.Result(), mainThread);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), FormatException);
}

// What the main thread sees of its jobs: a poll right after starting them (as a build routine that goes on
// with other work and then takes the jobs' results), a continuation, and two awaiters that await in the
// other order than the jobs were started (one worker ends them in the order they were started).
Log SeenOfJobs(const testing_support::JobTiming& timing) {
    // A fresh host for each timing starts again at frame 0, which makes the logs comparable as
    // plain text.
    EngineHost host(timing.Apply(testing_support::DefaultTestConfig()));
    Log log;
    const Task<int> value = ThreadPool::Run([] { return 4; });
    const Task<void> failing = ThreadPool::Run([] { throw FormatException("bad part"); });
    int frames = 0;
    // The condition is tested before the first frame, so jobs already seen as ended give a count
    // of 0. The limit of 3 keeps the loop from running on if they do not end.
    for (; frames < 3 && !(value.IsCompleted() && failing.IsCompleted()); ++frames)
        host.RunFrame();
    log.push_back("seen ended after " + std::to_string(frames) +
                  " frames: " + std::to_string(value.Result()) + (failing.IsFaulted() ? ", faulted" : ""));

    const std::thread::id mainThread = std::this_thread::get_id();
    bool continued = false;
    // The continuation writes to a local by reference, which tells whether it ran on the main
    // thread. If it had not run yet, the flag would still be false and the entry below would say
    // so.
    const Task<int> doubled = ThreadPool::Run([] { return 5; }).ContinueWith([&](const Task<int>& job) {
        continued = std::this_thread::get_id() == mainThread;
        return job.Result() * 2;
    });
    log.push_back(
        std::string(continued ? "continued at once on the main thread: " : "not continued at once: ") +
        (doubled.IsCompleted() ? std::to_string(doubled.Result()) : "pending"));

    const Task<int> startedFirst = ThreadPool::Run([] { return 1; });
    const Task<int> startedSecond = ThreadPool::Run([] { return 2; });
    // Awaited in reverse, the jobs must resume in the order of the awaits: "after 2" comes before
    // "after 1" although job 1 was started first.
    AwaitAndNote(startedSecond, &log);
    AwaitAndNote(startedFirst, &log);
    // One frame is enough for the expected log. The second makes a late resumption show up as "@2"
    // instead of as a missing entry.
    host.RunFrames(2);
    return log;
}

TEST(WorkerTimingTest, TheMainThreadSeesItsJobsAsIfTheyRanInlineWheneverAWorkerEndsThem) {
    // The inline log is first pinned to literal text and then serves as the reference for the
    // worker timings. Without the first check, all timings could agree on a wrong log.
    const Log inlineLog = SeenOfJobs(testing_support::kJobsInline);
    EXPECT_EQ(inlineLog,
              (Log{"seen ended after 0 frames: 4, faulted", "continued at once on the main thread: 10",
                   "before@0", "before@0", "after 2@1", "after 1@1"}));
    for (const testing_support::JobTiming& timing : testing_support::WorkerJobTimings())
        EXPECT_EQ(SeenOfJobs(timing), inlineLog) << timing.name;
}

}  // namespace

}  // namespace eng
