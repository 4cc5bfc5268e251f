#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

// The tests sit in the engine's namespace rather than importing it, so nothing leaks into the sources
// compiled with this one.
namespace eng {

namespace {

class TimeTest : public EngineTest {};

TEST_F(TimeTest, ClocksAdvanceByTheFrameAndScaleOnlyScaledTime) {
    Frames(30);
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_FLOAT_EQ(Time::time(), 0.5f);
    Time::set_timeScale(0.5f);
    Frames(30);
    EXPECT_FLOAT_EQ(Time::time(), 0.75f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 60.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
    EXPECT_THROW(Time::set_timeScale(-1.0f), ArgumentOutOfRangeException);
}

TEST_F(TimeTest, ALongFrameIsCappedByTheMaximumDeltaInScaledTimeOnly) {
    host.SetNextFrameDuration(2.0);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
}

TEST_F(TimeTest, DoubleAccumulatorsKeepLongRunsExact) {
    // A float accumulator drifts visibly after an hour of frames; the double one does not.
    Frames(60 * 60 * 10);
    EXPECT_NEAR(Time::timeAsDouble(), 600.0, 1e-9);
}

TEST_F(TimeTest, FixedStepsFollowScaledTimeAndAnswerTheirOwnDelta) {
    struct Physics : MonoBehaviour {
        int steps = 0;
        float seen = 0.0f;
        void FixedUpdate() override {
            ++steps;
            seen = Time::deltaTime();
        }
    };
    auto* p = GameObject::Create("p")->AddComponent<Physics>();
    Frames(60);  // one second: fifty steps of 0.02 s
    EXPECT_EQ(p->steps, 50);
    EXPECT_FLOAT_EQ(p->seen, 0.02f);
    Time::set_timeScale(0.0f);
    Frames(60);
    EXPECT_EQ(p->steps, 50);
}

}  // namespace

}  // namespace eng
