#include "game/core/curves/PausableTimer.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

using game::PausableTimer;

class PausableTimerTest : public EngineTest {
protected:
    PausableTimerTest() { host.SetFrameDuration(0.25); }
};

TEST_F(PausableTimerTest, ClearedTimerIsFinishedButNotSet) {
    PausableTimer timer;
    EXPECT_TRUE(timer.IsFinished());
    EXPECT_FALSE(timer.IsSet());
    EXPECT_FALSE(timer.IsPaused());
    EXPECT_EQ(timer.GetElapsed(), 0.0);
}

TEST_F(PausableTimerTest, PausingKeepsTheElapsedTime) {
    Frames(4);  // game time 1
    PausableTimer timer;
    timer.Start(3.0, 0.5);
    EXPECT_EQ(timer.GetElapsed(), 0.5);
    Frames(2);
    timer.SetPaused(true);
    EXPECT_TRUE(timer.IsPaused());
    Frames(8);
    EXPECT_EQ(timer.GetElapsed(), 1.0);
    timer.SetPaused(true);  // already paused: the pause keeps its start
    timer.SetPaused(false);
    EXPECT_FALSE(timer.IsPaused());
    EXPECT_EQ(timer.GetElapsed(), 1.0) << "resuming moves the start by exactly the paused span";
    Frames(8);
    EXPECT_TRUE(timer.IsFinished());
    timer.SetPaused(true);
    EXPECT_FALSE(timer.IsPaused()) << "a finished timer does not pause";
    EXPECT_EQ(timer.GetElapsed(), 3.0);
}

TEST_F(PausableTimerTest, RestartingWhilePausedKeepsTheOldPause) {
    Frames(2);
    PausableTimer timer;
    timer.Start(10.0, 0.0);
    timer.SetPaused(true);  // at game time 0.5
    Frames(4);
    timer.Start(10.0, 0.0);  // at game time 1.5: the time since the pause is still taken off
    EXPECT_EQ(timer.GetElapsed(), -1.0);
}

TEST_F(PausableTimerTest, ATimerStartedAtGameTimeZeroRuns) {
    PausableTimer timer;
    timer.Start(1.0, 0.0);  // before the first frame: game time 0
    timer.SetPaused(true);
    EXPECT_TRUE(timer.IsPaused());
    timer.SetPaused(false);
    Frames(2);
    EXPECT_EQ(timer.GetElapsed(), 0.5);
    Frames(2);
    EXPECT_TRUE(timer.IsFinished());
}

}  // namespace
