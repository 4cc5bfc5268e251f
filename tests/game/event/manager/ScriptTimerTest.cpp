/*
 * Steps a one-second timer through quarter-second frames to check its elapsed time, its callback
 * and its stop.
 */
#include "game/event/manager/ScriptTimer.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace {

class ScriptTimerTest : public EngineTest {
protected:
    ScriptTimerTest() { host.SetFrameDuration(0.25); }
};

TEST_F(ScriptTimerTest, ARunningTimerAnswersItsElapsedTimeAndAStoppedOneNoValue) {
    // Without the fourth argument the timer is not running.
    game::ScriptTimer stopped{eng::Time::timeAsDouble(), 1.0, nullptr};
    EXPECT_FALSE(stopped.GetElapsed().has_value()) << "not running: no value, not 0";

    int fired = 0;
    game::ScriptTimer timer{eng::Time::timeAsDouble(), 1.0, [&fired] { ++fired; }, true};
    ASSERT_TRUE(timer.GetElapsed().has_value());
    EXPECT_FLOAT_EQ(*timer.GetElapsed(), 0.0f);
    Frames(2);
    ASSERT_TRUE(timer.GetElapsed().has_value());
    EXPECT_FLOAT_EQ(*timer.GetElapsed(), 0.5f);

    Frames(2);
    // Four frames of 0.25 make 1.0, exactly the duration, so reaching it is enough to fire.
    EXPECT_TRUE(timer.Tick(eng::Time::timeAsDouble()));
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(timer.GetElapsed().has_value()) << "a timer that fired stops running";
}

}  // namespace
