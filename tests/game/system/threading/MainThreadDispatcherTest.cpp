/*
 * Checks a dispatcher that takes actions from other threads and runs them on the main thread
 * during its update. Enqueue only stores an action; Frames then advances the engine, and the live
 * dispatcher drains what was stored before that update. The tests write name@frame entries to a
 * log, so a comparison shows order, frame and number of runs at once. Routines need a live
 * dispatcher both when queued and when drained, while plain actions wait for one. Focus and pause
 * listeners bypass the queue and are called directly.
 */
#include "game/system/threading/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "support/EngineTest.h"

namespace {

using game::MainThreadDispatcher;
using Log = std::vector<std::string>;

// Adds the current frame number, which is 0 before the first Frames call, so "a@1" means a ran in
// the first update.
std::string At(const std::string& what) {
    return what + "@" + std::to_string(eng::Time::frameCount());
}

class MainThreadDispatcherTest : public EngineTest {
protected:
    // Queues an action that notes its name and frame.
    void Note(const std::string& what) {
        // At is called inside the action, so it notes the frame the action ran in, not the one it
        // was queued in. The string is captured by copy because the caller's may be gone by then.
        MainThreadDispatcher::Enqueue([this, what] { log.push_back(At(what)); });
    }
    Log log;
};

TEST_F(MainThreadDispatcherTest, ActionsFromAWorkerThreadRunInOrderOnTheMainThreadAtTheNextUpdate) {
    MainThreadDispatcher::EnsureInstance();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::thread worker([&] {
        for (const char* name : {"a", "b", "c"})
            MainThreadDispatcher::Enqueue([&, name] {
                // The name is captured by value since the loop variable has ended when this runs;
                // log and ranOn are captured by reference and outlive the frames below.
                log.push_back(At(name));
                ranOn.push_back(std::this_thread::get_id());
            });
    });
    // After the join all three actions are queued, so the empty log shows that Enqueue runs
    // nothing itself. The actions run on this thread, so log and ranOn need no lock.
    worker.join();
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (Log{"a@1", "b@1", "c@1"}));
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>(3, mainThread)));
    Frames(1);
    EXPECT_EQ(log.size(), 3u) << "each action runs once";
}

TEST_F(MainThreadDispatcherTest, ActionQueuedByAnActionRunsAFrameLater) {
    MainThreadDispatcher::EnsureInstance();
    MainThreadDispatcher::Enqueue([this] {
        log.push_back(At("outer"));
        // Queued while a batch is running, so it goes into the next one. If it joined the current
        // batch, an action that queues itself again would keep the frame from ending.
        Note("inner");
    });
    Frames(1);
    EXPECT_EQ(log, (Log{"outer@1"}));
    Frames(1);
    EXPECT_EQ(log, (Log{"outer@1", "inner@2"}));
}

TEST_F(MainThreadDispatcherTest, ThrowingActionIsLoggedAndTheRestOfItsBatchStillRuns) {
    MainThreadDispatcher::EnsureInstance();
    Note("before");
    // Placed between two good actions, so the log shows that the exception stops neither the batch
    // nor the update.
    MainThreadDispatcher::Enqueue([] { throw eng::InvalidOperationException("action broke"); });
    Note("after");
    Frames(1);
    EXPECT_EQ(log, (Log{"before@1", "after@1"}));
    ASSERT_EQ(console().Count(eng::LogType::Exception), 1u);
    EXPECT_EQ(console().entries().back().text, "InvalidOperationException: action broke");
    Frames(1);
    EXPECT_EQ(console().Count(eng::LogType::Exception), 1u) << "a batch runs once";
}

TEST_F(MainThreadDispatcherTest, ActionsQueuedBeforeTheDispatcherExistsRunOnceItDoes) {
    Note("early");
    // These two frames pass without a dispatcher, so the action waits and runs in frame 3, the
    // first update after one exists.
    Frames(2);
    EXPECT_TRUE(log.empty());

    MainThreadDispatcher::EnsureInstance();
    // Held as a Ref so that it can be compared with a later instance and follows the object's
    // lifetime.
    const eng::Ref<MainThreadDispatcher> first = MainThreadDispatcher::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject()->name(), "MainThreadDispatcher");
    MainThreadDispatcher::EnsureInstance();
    EXPECT_TRUE(MainThreadDispatcher::Instance() == first) << "a live dispatcher is kept";
    Frames(1);
    EXPECT_EQ(log, (Log{"early@3"}));

    // Once destroyed, actions wait for the next dispatcher.
    eng::Object::Destroy(first->gameObject());
    Frames(1);
    EXPECT_FALSE(MainThreadDispatcher::Instance());
    Note("waiting");
    Frames(2);
    EXPECT_EQ(log, (Log{"early@3"}));
    MainThreadDispatcher::EnsureInstance();
    EXPECT_TRUE(MainThreadDispatcher::Instance());
    Frames(1);
    // Frames counted so far: 2 + 1 + 1 + 2 + 1 = 7.
    EXPECT_EQ(log, (Log{"early@3", "waiting@7"}));
}

TEST_F(MainThreadDispatcherTest, OutsidePlayModeQueuingAndDrainingDoNothing) {
    // Asking for an instance outside play mode creates none and sets a mark instead, which makes
    // Enqueue and the drain do nothing from then on.
    eng::Application::set_isPlaying(false);
    MainThreadDispatcher::EnsureInstance();
    EXPECT_TRUE(MainThreadDispatcher::createdOutsidePlay());
    EXPECT_FALSE(MainThreadDispatcher::Instance());
    Note("ignored");

    // Even a dispatcher made later never runs anything: the mark stays.
    eng::Application::set_isPlaying(true);
    MainThreadDispatcher::EnsureInstance();
    ASSERT_TRUE(MainThreadDispatcher::Instance());
    Note("also ignored");
    Frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(MainThreadDispatcher::createdOutsidePlay());
}

// Takes the log by pointer because a coroutine keeps its parameters across suspension; the log
// must outlive the routine. The yield of nullptr resumes it one frame later.
eng::Routine NoteSteps(Log* log) {
    log->push_back(At("start"));
    co_yield nullptr;
    log->push_back(At("step"));
}

TEST_F(MainThreadDispatcherTest, QueuedRoutineStartsOnTheDispatcherOnlyWhenOneIsLive) {
    MainThreadDispatcher::EnqueueCoroutine(NoteSteps(&log));
    MainThreadDispatcher::EnsureInstance();
    Frames(2);
    EXPECT_TRUE(log.empty()) << "no dispatcher when it was queued: dropped";

    // Two frames have already passed, so the routine starts in frame 3 and takes its second step
    // in frame 4.
    MainThreadDispatcher::EnqueueCoroutine(NoteSteps(&log));
    Frames(2);
    EXPECT_EQ(log, (Log{"start@3", "step@4"}));

    // The dispatcher going away before the queue is drained drops the routine too (the queue is drained
    // here by a dispatcher component that is not the instance).
    MainThreadDispatcher::EnqueueCoroutine(NoteSteps(&log));
    eng::Object::DestroyImmediate(MainThreadDispatcher::Instance()->gameObject());
    eng::GameObject::Create("stand-in")->AddComponent<MainThreadDispatcher>();
    Frames(2);
    EXPECT_FALSE(MainThreadDispatcher::Instance());
    // Still the two entries from the routine above, so the third routine never started.
    EXPECT_EQ(log.size(), 2u);
    // An empty action is refused when queued, not when the batch runs.
    EXPECT_THROW(MainThreadDispatcher::Enqueue(nullptr), eng::ArgumentNullException);
}

TEST_F(MainThreadDispatcherTest, ListenersAreKeptOnceAndHearTheirOwnNotification) {
    MainThreadDispatcher::EnsureInstance();
    Log heard;
    const auto focus = MainThreadDispatcher::MakeListener(
        [&](bool v) { heard.push_back(At("focus " + std::to_string(v))); });
    const auto pause = MainThreadDispatcher::MakeListener(
        [&](bool v) { heard.push_back(At("pause " + std::to_string(v))); });
    MainThreadDispatcher::AddFocusListener(focus);
    // Adding the same listener again has no effect, so it is called once per notification.
    MainThreadDispatcher::AddFocusListener(focus);
    MainThreadDispatcher::AddPauseListener(pause);

    MainThreadDispatcher::Instance()->OnApplicationFocus(false);
    host.SetApplicationPaused(true);  // the engine's pause notification
    // Both entries carry frame 0: listeners are called during the notification, with no update in
    // between.
    EXPECT_EQ(heard, (Log{"focus 0@0", "pause 1@0"}));

    // Added twice, removed once: gone. Removing what is not there is ignored.
    MainThreadDispatcher::RemoveFocusListener(focus);
    MainThreadDispatcher::RemoveFocusListener(focus);
    // The two lists are separate, so removing the focus listener from the pause list leaves the
    // pause listener in place.
    MainThreadDispatcher::RemovePauseListener(focus);
    MainThreadDispatcher::Instance()->OnApplicationFocus(true);
    host.SetApplicationPaused(false);
    EXPECT_EQ(heard, (Log{"focus 0@0", "pause 1@0", "pause 0@0"}));
    EXPECT_THROW(MainThreadDispatcher::AddPauseListener(nullptr), eng::ArgumentNullException);
}

TEST_F(MainThreadDispatcherTest, ThrowingListenerIsLoggedOnceAndTheNextStillHears) {
    MainThreadDispatcher::EnsureInstance();
    Log heard;
    MainThreadDispatcher::StateListener selfRemoving;
    // The lambda captures the variable by reference because the listener does not exist yet when
    // the lambda is made; by the time it is called, the variable holds it.
    selfRemoving = MainThreadDispatcher::MakeListener([&](bool) {
        heard.push_back("self-removing");
        MainThreadDispatcher::RemoveFocusListener(selfRemoving);
    });
    // The order matters: a listener that removes itself and one that throws both come before the
    // last, which must not be skipped by either.
    MainThreadDispatcher::AddFocusListener(selfRemoving);
    MainThreadDispatcher::AddFocusListener(
        MainThreadDispatcher::MakeListener([](bool) { throw eng::KeyNotFoundException("no such window"); }));
    MainThreadDispatcher::AddFocusListener(
        MainThreadDispatcher::MakeListener([&](bool) { heard.push_back("last"); }));

    MainThreadDispatcher::Instance()->OnApplicationFocus(true);
    EXPECT_EQ(heard, (Log{"self-removing", "last"}));
    ASSERT_EQ(console().entries().size(), 1u);
    // A listener's exception is logged as an Error entry, unlike a queued action's, which is
    // logged as an Exception.
    EXPECT_EQ(console().entries()[0].type, eng::LogType::Error);
    EXPECT_NE(console().entries()[0].text.find("no such window"), std::string::npos);
    EXPECT_NE(console().entries()[0].text.find("KeyNotFoundException"), std::string::npos);

    MainThreadDispatcher::Instance()->OnApplicationFocus(false);
    // The first listener is gone and the last one is called again, so only one entry is added.
    EXPECT_EQ(heard, (Log{"self-removing", "last", "last"}));
    selfRemoving.reset();
}

}  // namespace
