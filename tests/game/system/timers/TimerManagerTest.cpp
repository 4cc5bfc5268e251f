/*
 * Drives the timer manager through its shared instance on simulated frames of 0.6 s, so that the
 * update on which a timer fires can be worked out by hand. The tests start keyed timers or the
 * main countdown, then step frames with a context number through the fixture's helper and look at
 * counters raised by callbacks or at a listener that records what it is shown. Callbacks and
 * listener write into locals of the test, which have to outlive the frames run on them.
 */
#include "game/system/timers/TimerManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

using game::TimerManager;

class TimerManagerTest : public EngineTest {
protected:
    TimerManagerTest() {
        // Frames longer than the engine's default cap on the frame time: lift the cap so each frame counts
        // 0.6 s.
        eng::Time::set_maximumDeltaTime(1.0f);
        host.SetFrameDuration(0.6);
        // StartTimer throws on a manager that was not initialised, as the last test shows, so this
        // must come before a test body runs.
        timers().Init();
    }
    static TimerManager& timers() { return TimerManager::Instance(); }

    // Runs `count` frames, updating the timers with `context` after each, and answers the numbers (from 1) of
    // the updates in which `fired` grew.
    std::vector<int> UpdatesThatFire(int count, int context, const int& fired) {
        std::vector<int> updates;
        for (int i = 1; i <= count; ++i) {
            // The counter is a reference that the callback raises, so comparing it across one
            // update tells whether that update fired. Two firings within one update still give a
            // single number.
            const int before = fired;
            // The frame comes first, so that the update after it has 0.6 s of new time to count.
            host.RunFrame();
            timers().Update(context);
            if (fired != before)
                updates.push_back(i);
        }
        return updates;
    }
};

TEST_F(TimerManagerTest, ARepeatingTimerFiresEverySecondUpdateAtFramesOfSixTenths) {
    int fired = 0;
    // After one update 0.6 is short of the limit 1.0, after two 1.2 is past it. The timer repeats,
    // so the same two updates are needed again, which gives 4 and 6.
    timers().StartTimer(
        "blink", 1.0f, {3}, [&] { ++fired; }, true);
    EXPECT_EQ(UpdatesThatFire(6, 3, fired), (std::vector<int>{2, 4, 6}));
    EXPECT_TRUE(timers().HasTimer("blink"));
}

TEST_F(TimerManagerTest, ATimerCountsOnlyInItsContexts) {
    int fired = 0;
    auto timer = timers().StartTimer(
        "field", 1.0f, {3, 4}, [&] { ++fired; }, false);
    EXPECT_TRUE(UpdatesThatFire(5, 1, fired).empty());
    EXPECT_EQ(timer->GetElapsed(), 0.0f);
    // The helper numbers updates from its own call, so 2 is the second update in context 4, at 1.2
    // s. Had the five updates in context 1 counted, the timer would have been due before that.
    EXPECT_EQ(UpdatesThatFire(2, 4, fired), std::vector<int>{2});
}

TEST_F(TimerManagerTest, ATimerRunsOutOnlyPastItsLimitOnceAndIsGoneAfterThatUpdate) {
    int fired = 0;
    // Two frames of 0.6 s reach 1.2 exactly: not yet past it.
    timers().StartTimer(
        "door", 1.2f, {3}, [&] { ++fired; }, false);
    // The third update reaches 1.8 and fires. The timer does not repeat, so its key is gone and
    // three more updates add nothing.
    EXPECT_EQ(UpdatesThatFire(3, 3, fired), std::vector<int>{3});
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timers().HasTimer("door"));
    EXPECT_TRUE(UpdatesThatFire(3, 3, fired).empty());
}

TEST_F(TimerManagerTest, StartingAKeyAgainAnswersTheRunningTimerUntouched) {
    auto first = timers().StartTimer("t", 5.0f, {3}, nullptr, false);
    int unused = 0;
    // The timer has no callback and the counter never grows; the helper serves here only to pass
    // two frames, 1.2 s in all.
    UpdatesThatFire(2, 3, unused);
    auto again = timers().StartTimer("t", 1.0f, {1}, nullptr, true);
    // Both starts give the same object, and the limit, contexts and callback of the second call
    // are dropped: the limit stays 5, not 1.
    EXPECT_EQ(again, first);
    EXPECT_FLOAT_EQ(again->GetElapsed(), 1.2f);
    EXPECT_EQ(again->GetLimit(), 5.0f);

    timers().ResetTimer("t");
    EXPECT_EQ(first->GetElapsed(), 0.0f);
    // Stopping a key that no timer has must pass quietly.
    timers().StopTimer("missing", true);
    timers().StopTimer("t", false);
    EXPECT_TRUE(timers().HasTimer("t")) << "a deferred stop waits for the end of the next update";
    // Context 1 is not among the timer's contexts, yet the deferred stop takes effect: removal
    // does not depend on whether the timer counts in that update.
    timers().Update(1);
    EXPECT_FALSE(timers().HasTimer("t"));
}

TEST_F(TimerManagerTest, ACallbackMayStopAnyTimerWhileTheTimersAreWalked) {
    int fired = 0;
    // Both timers are due on the first update, 0.6 against 0.5. The callback of "a" stops both
    // while the manager is still going through them, so the callback of "b" must not run although
    // its time is up, and the counter ends at 1.
    timers().StartTimer(
        "a", 0.5f, {3},
        [&] {
            ++fired;
            timers().StopTimer("a", true);
            timers().StopTimer("b", true);
        },
        false);
    timers().StartTimer(
        "b", 0.5f, {3}, [&] { ++fired; }, false);
    EXPECT_EQ(UpdatesThatFire(1, 3, fired), std::vector<int>{1});
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timers().HasTimer("a"));
    EXPECT_FALSE(timers().HasTimer("b"));
}

// Keeps each shown text with the entry's value as "text/value", so one comparison covers both.
class RecordingListener final : public game::TimerListener {
public:
    void Show(const std::string& text, const game::TimedEntry& entry) override {
        shown.push_back(text + "/" + std::to_string(entry.value));
    }
    void Hide() override { ++hidden; }
    std::vector<std::string> shown;
    int hidden = 0;
};

TEST_F(TimerManagerTest, TheMainCountdownShowsOneOfItsTextsWhenItRunsOut) {
    auto listener = std::make_shared<RecordingListener>();
    timers().SetListener(listener);
    timers().SetMainTimer(1.0f, {3}, std::vector<std::string>{"hurry"}, 7);
    EXPECT_EQ(listener->hidden, 1) << "replacing the countdown hides the display";
    int unused = 0;
    // The countdown is past 1.0 on the second update; the third is there to show that an expired
    // countdown is not shown again.
    UpdatesThatFire(3, 3, unused);
    EXPECT_EQ(listener->shown, std::vector<std::string>{"hurry/7"}) << "shown once; it stays expired";

    timers().ResetMainTimer();
    timers().PauseMainTimer();
    // Three frames are 1.8 s, enough to run out again after the reset if the pause did not hold.
    UpdatesThatFire(3, 3, unused);
    EXPECT_EQ(listener->shown.size(), 1u);

    // No text list: the empty text. No display: a warning instead of an error.
    timers().SetMainTimer(0.5f, {3}, std::nullopt, 0);
    UpdatesThatFire(1, 3, unused);
    EXPECT_EQ(listener->shown.back(), "/0");
    timers().SetListener(nullptr);
    timers().SetMainTimer(0.5f, {3}, std::vector<std::string>{}, 0);
    // Earlier output is cleared so that the count below covers this one update.
    console().Clear();
    UpdatesThatFire(1, 3, unused);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "no display"), 1u);
}

TEST_F(TimerManagerTest, ClearDropsEverythingAndStartingBeforeInitIsAnError) {
    auto listener = std::make_shared<RecordingListener>();
    timers().SetListener(listener);
    timers().StartTimer("x", 1.0f, {3}, nullptr, false);
    timers().SetMainTimer(1.0f, {3}, std::nullopt, 0);
    timers().Clear();
    EXPECT_FALSE(timers().HasTimer("x"));
    EXPECT_EQ(timers().GetMainEntry(), nullptr);
    EXPECT_EQ(timers().GetListener(), nullptr);

    // A separate instance is needed, because the shared one was already initialised by the
    // fixture.
    game::TimerManager fresh;
    EXPECT_THROW(fresh.StartTimer("x", 1.0f, {3}, nullptr, false), eng::NullReferenceException);
}

}  // namespace
