/*
 * Runs coroutines through the engine's frame loop and pins the frame in which each step resumes. A
 * routine is started on the fixture's host and runs at once up to its first wait; the test then
 * advances frames and compares the log or a counter. The cases cover the kinds of wait, nesting,
 * and the ways a routine ends: by handle, with its owner, or by an exception. Work posted to the
 * main thread and hand-written enumerators go through the same loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadContext.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

// The tests sit in the engine's namespace rather than importing it, so nothing leaks into the sources
// compiled with this one.
namespace eng {

namespace {

class Host : public MonoBehaviour {};

class CoroutineTest : public EngineTest {
public:
    // Members are initialised after the base class, so the EngineTest constructor has already run
    // when this object is created.
    Host* host_ = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
    int Frame() const { return Time::frameCount(); }
    // Stamps the entry with the current frame: "b@1" says that step b ran in frame 1.
    void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Frame())); }
};

using Log = std::vector<std::string>;

TEST_F(CoroutineTest, FirstStepRunsInsideStartCoroutineAndNullWaitsOneFrame) {
    // The lambda captures nothing and takes the fixture as a parameter. Parameters are copied into
    // the coroutine's own frame, but captures stay in the lambda object, a temporary that is gone
    // before the routine resumes.
    host_->StartCoroutine([](CoroutineTest* t) -> Routine {
        t->Note("a");
        co_yield nullptr;
        t->Note("b");
        co_yield 42;  // a boxed value also waits one frame
        t->Note("c");
    }(this));
    EXPECT_EQ(log, (Log{"a@0"}));
    Frames(2);
    EXPECT_EQ(log, (Log{"a@0", "b@1", "c@2"}));
}

Routine Child(std::vector<std::string>* log) {
    log->push_back("child-start@" + std::to_string(Time::frameCount()));
    co_yield nullptr;
    log->push_back("child-end@" + std::to_string(Time::frameCount()));
}

TEST_F(CoroutineTest, NestedRoutineRunsToItsEndAndParentResumesTheSameFrame) {
    host_->StartCoroutine([](CoroutineTest* t) -> Routine {
        t->Note("parent");
        co_yield Child(&t->log);
        t->Note("parent-after");
    }(this));
    EXPECT_EQ(log, (Log{"parent@0", "child-start@0"}));
    Frames(1);
    // The child ends in frame 1 and the parent goes on in that same frame, so nesting adds no
    // frame of its own.
    EXPECT_EQ(log, (Log{"parent@0", "child-start@0", "child-end@1", "parent-after@1"}));
}

// The co_return is what makes this a coroutine; it ends without ever yielding.
Routine Empty() {
    co_return;
}

TEST_F(CoroutineTest, NestedRoutineThatEndsAtOnceDoesNotCostAFrame) {
    host_->StartCoroutine([](CoroutineTest* t) -> Routine {
        co_yield Empty();
        co_yield Empty();
        t->Note("done");
    }(this));
    EXPECT_EQ(log, (Log{"done@0"}));
}

TEST_F(CoroutineTest, WaitForSecondsUsesScaledTimeAndEndsOnTheExactFrame) {
    host_->StartCoroutine([](CoroutineTest* t) -> Routine {
        co_yield WaitForSeconds{1.0f};
        t->Note("scaled");
    }(this));
    host_->StartCoroutine([](CoroutineTest* t) -> Routine {
        co_yield WaitForSecondsRealtime{1.0f};
        t->Note("real");
    }(this));
    // A frame lasts 1/60 s, so one second takes 60 frames and both waits are one frame short here.
    // Adding up float steps must not push the end to frame 61.
    Frames(59);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (Log{"scaled@60", "real@60"}));
}

TEST_F(CoroutineTest, ZeroTimeScaleFreezesScaledWaitsButNotRealtimeOnes) {
    Time::set_timeScale(0.0f);
    host_->StartCoroutine([](CoroutineTest* t) -> Routine {
        co_yield WaitForSeconds{0.1f};
        t->Note("scaled");
    }(this));
    host_->StartCoroutine([](CoroutineTest* t) -> Routine {
        co_yield WaitForSecondsRealtime{0.1f};
        t->Note("real");
    }(this));
    // At 60 frames a second, 0.1 s is 6 frames. The real-time wait ends in frame 6, while the
    // scaled one gains nothing in all 30.
    Frames(30);
    EXPECT_EQ(log, (Log{"real@6"}));
    Time::set_timeScale(1.0f);
    // The scaled wait starts to count only now: 30 frozen frames and 6 running ones give frame 36.
    Frames(6);
    EXPECT_EQ(log, (Log{"real@6", "scaled@36"}));
}

TEST_F(CoroutineTest, WaitUntilAndWaitWhileCheckEachFrameAndPassAtOnceWhenMet) {
    bool go = false;
    host_->StartCoroutine([](CoroutineTest* t, bool* flag) -> Routine {
        co_yield WaitUntil{[] { return true; }};
        t->Note("met");
        // The inner lambda copies the pointer, not the bool, so it sees later changes to the
        // test's local variable.
        co_yield WaitUntil{[flag] { return *flag; }};
        t->Note("until");
        co_yield WaitWhile{[flag] { return *flag; }};
        t->Note("while");
    }(this, &go));
    EXPECT_EQ(log, (Log{"met@0"}));
    Frames(3);
    // The flag changes between frames and is seen by the next check: set after frame 3 it ends the
    // wait in frame 4, cleared after frame 4 it ends the second in frame 5.
    go = true;
    Frames(1);
    go = false;
    Frames(1);
    EXPECT_EQ(log, (Log{"met@0", "until@4", "while@5"}));
}

TEST_F(CoroutineTest, EndOfFrameWaitsResumeAfterTheDestroyPass) {
    struct Probe : MonoBehaviour {};
    auto* victim = GameObject::Create("victim");
    Ref<GameObject> ref = victim;
    bool aliveAtEnd = true;
    host_->StartCoroutine([](Ref<GameObject>* r, bool* alive) -> Routine {
        co_yield nullptr;
        // Destroy only marks the object; it goes in the destroy pass of this frame, before the
        // end-of-frame wait resumes.
        Object::Destroy(r->get());
        co_yield WaitForEndOfFrame{};
        *alive = static_cast<bool>(*r);
    }(&ref, &aliveAtEnd));
    // One frame is enough: the null wait ends, the object is destroyed and the last step runs, all
    // in frame 1.
    Frames(1);
    EXPECT_FALSE(aliveAtEnd);
}

TEST_F(CoroutineTest, CoroutinesDieWithTheirOwnerAndWithDeactivationButNotWithDisabling) {
    int ticks = 0;
    auto forever = [](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_yield nullptr;
        }
    };
    // Counts 1 on start, then one for each of the two frames, which makes 3.
    host_->StartCoroutine(forever(&ticks));
    host_->set_enabled(false);
    Frames(2);
    EXPECT_EQ(ticks, 3);  // disabling does not stop it
    host_->gameObject()->SetActive(false);
    Frames(2);
    EXPECT_EQ(ticks, 3);
    // Activating the object again does not bring the old routine back. The new one adds 1 on start
    // and 1 in the next frame, so 3 becomes 5; a revived routine would push the count higher.
    host_->gameObject()->SetActive(true);
    host_->set_enabled(true);
    host_->StartCoroutine(forever(&ticks));
    Object::Destroy(host_->gameObject());
    Frames(3);
    EXPECT_EQ(ticks, 5);  // one more step in the frame of the destroy, then nothing
}

TEST_F(CoroutineTest, StartingOnAnInactiveObjectFailsWithAnError) {
    host_->gameObject()->SetActive(false);
    // The failure shows as an empty handle and one logged error; no exception is thrown.
    const Coroutine c = host_->StartCoroutine(Empty());
    EXPECT_FALSE(c);
    EXPECT_EQ(console().Count(LogType::Error, "inactive"), 1u);
}

TEST_F(CoroutineTest, StopByHandleAndStopAll) {
    int a = 0;
    int b = 0;
    auto counter = [](int* n) -> Routine {
        for (;;) {
            ++*n;
            co_yield nullptr;
        }
    };
    const Coroutine ca = host_->StartCoroutine(counter(&a));
    host_->StartCoroutine(counter(&b));
    Frames(1);
    host_->StopCoroutine(ca);
    EXPECT_TRUE(ca.IsFinished());
    Frames(1);
    // Both counters stood at 2 after the first frame, and only b took part in the second.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    host_->StopAllCoroutines();
    Frames(1);
    EXPECT_EQ(b, 3);
}

TEST_F(CoroutineTest, StoppingAParentStopsTheChildItWaitsOn) {
    int childTicks = 0;
    const Coroutine parent = host_->StartCoroutine([](int* n) -> Routine {
        co_yield [](int* m) -> Routine {
            for (;;) {
                ++*m;
                co_yield nullptr;
            }
        }(n);
    }(&childTicks));
    Frames(1);
    // Only the parent's handle is known here. The child has counted once on start and once in
    // frame 1; if it outlived its parent, the two frames below would bring it to 4.
    host_->StopCoroutine(parent);
    Frames(2);
    EXPECT_EQ(childTicks, 2);
}

TEST_F(CoroutineTest, YieldingAHandleWaitsForThatCoroutine) {
    const Coroutine slow = host_->StartCoroutine([]() -> Routine {
        co_yield nullptr;
        co_yield nullptr;
    }());
    host_->StartCoroutine([](CoroutineTest* t, Coroutine other) -> Routine {
        co_yield other;
        t->Note("after");
    }(this, slow));
    // The first routine passes its two waits and ends in frame 2, and the one waiting on it
    // resumes in that frame.
    Frames(3);
    EXPECT_EQ(log, (Log{"after@2"}));
}

TEST_F(CoroutineTest, ARoutineWaitingOnAStoppedOneResumesNextFrameInsteadOfWaitingForEver) {
    const Coroutine endless = host_->StartCoroutine([]() -> Routine {
        for (;;)
            co_yield nullptr;
    }());
    host_->StartCoroutine([](CoroutineTest* t, Coroutine other) -> Routine {
        co_yield other;
        t->Note("released");
    }(this, endless));
    Frames(2);
    // Stopping does not run the waiting routine from inside this call. It is let go by the frame
    // loop, in frame 3.
    host_->StopCoroutine(endless);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (Log{"released@3"}));
}

TEST_F(CoroutineTest, AnExceptionEndsTheRoutineAndItsWaitingChainWithOneEntry) {
    host_->StartCoroutine([](CoroutineTest* t) -> Routine {
        co_yield []() -> Routine {
            co_yield nullptr;
            throw ArgumentException("bad step");
        }();
        t->Note("never");
    }(this));
    // The child throws in frame 1. The parent is ended with it, so its next step does not run, and
    // the console gets one entry for the whole chain, not one for each routine.
    Frames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(console().Count(LogType::Exception), 1u);
    EXPECT_TRUE(console().Contains("bad step"));
}

TEST_F(CoroutineTest, AsyncOperationWaitResumesTheFrameAfterCompletion) {
    auto op = std::make_shared<AsyncOperation>();
    // Completion is due in two frames: the operation is still open after frame 1, and in frame 2
    // it is done and the waiting routine resumes.
    engine().ScheduleCompletion(op, 2, nullptr);
    host_->StartCoroutine([](CoroutineTest* t, std::shared_ptr<AsyncOperation> o) -> Routine {
        co_yield o;
        t->Note("loaded");
    }(this, op));
    Frames(1);
    EXPECT_FALSE(op->isDone());
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(log, (Log{"loaded@2"}));
}

TEST_F(CoroutineTest, MainThreadPostsRunInTheNextFrameAndAThrowingActionSparesTheRest) {
    int ran = 0;
    // The throwing action is queued first, so the second one runs only if the queue goes on after
    // an exception. Post itself runs nothing, hence the zero below.
    engine().mainThread().Post([] { throw InvalidOperationException("posted"); });
    engine().mainThread().Post([&ran] { ++ran; });
    EXPECT_EQ(ran, 0);
    Frames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(console().Count(LogType::Exception, "posted"), 1u);
}

// A hand-written step machine is an enumerator too; the frame loop honours what it yields.
class Steps : public IEnumerator {
public:
    explicit Steps(int* count) : count_(count) {}
    // True for the first three calls and false on the fourth, which ends the run with the count at
    // 4.
    bool MoveNext() override { return ++*count_ <= 3; }
    const YieldValue& Current() const override { return current_; }

private:
    int* count_;
    // The same wait is yielded after each step, half a second or 30 frames.
    YieldValue current_{WaitForSeconds{0.5f}};
};

TEST_F(CoroutineTest, HandWrittenEnumeratorsRunThroughTheSameScheduler) {
    int count = 0;
    host_->StartCoroutine(std::make_shared<Steps>(&count));
    EXPECT_EQ(count, 1);
    Frames(30);
    EXPECT_EQ(count, 2);
    // The steps fall at the start and in frames 30, 60 and 90, and the last one ends the
    // enumerator.
    Frames(60);
    EXPECT_EQ(count, 4);
    // Steps does not override Reset, so this is the behaviour of the base class.
    EXPECT_THROW(Steps(&count).Reset(), NotSupportedException);
}

}  // namespace

namespace {

// A copyable class with a member routine: its promise must not be built from the object.
struct Copyable {
    int steps = 0;
    eng::Routine Run() {
        ++steps;
        co_yield nullptr;
        ++steps;
    }
};

TEST_F(CoroutineTest, AMemberRoutineOfACopyableClassRuns) {
    Copyable c;
    // A member routine refers to its object and does not copy it, so c must live until the routine
    // has ended. Both increments land on c, one on start and one in frame 1.
    host_->StartCoroutine(c.Run());
    Frames(1);
    EXPECT_EQ(c.steps, 2);
}

}  // namespace

}  // namespace eng
