/*
 * Checks LoadTimer against frames of a fixed length, so that the measured seconds are exact and
 * the three-second limit can be hit precisely.
 */
#include "game/data/rules/LoadTimer.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

class LoadTimerTest : public EngineTest {};

TEST_F(LoadTimerTest, AStepIsQuickOnlyOnceStoppedUnderThreeSeconds) {
    host.SetFrameDuration(0.25);
    game::LoadTimer timer;
    timer.Start();
    Frames(4);
    EXPECT_FALSE(timer.WasQuick()) << "still running";
    EXPECT_FLOAT_EQ(timer.Stop(), 1.0f);
    EXPECT_TRUE(timer.WasQuick());

    timer.Start();
    // Twelve frames of 0.25 seconds give exactly 3.0, which no longer counts as quick.
    Frames(12);
    EXPECT_FLOAT_EQ(timer.Stop(), 3.0f);
    EXPECT_FALSE(timer.WasQuick());
}

}  // namespace
