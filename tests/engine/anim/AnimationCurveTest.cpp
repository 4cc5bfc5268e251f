/*
 * Checks the two-key ease curve against values worked out by hand, first on the unit span and then
 * on a shifted and scaled one.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

namespace {

TEST(AnimationCurveTest, EaseInOutFollowsTheFlatKeyedHermiteAndHoldsItsEnds) {
    const eng::AnimationCurve curve = eng::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    ASSERT_EQ(curve.length(), 2);
    // The flat tangents reduce the Hermite form to the polynomial below; at 0.25 it gives 0.1875 -
    // 0.03125 = 0.15625.
    for (const eng::Keyframe& key : curve.keys()) {
        EXPECT_EQ(key.inTangent, 0.0f);
        EXPECT_EQ(key.outTangent, 0.0f);
    }
    // 3t^2 - 2t^3, and the end values held outside the span.
    const struct {
        float time;
        float value;
    } cases[] = {{-1.0f, 0.0f},     {0.0f, 0.0f}, {0.25f, 0.15625f}, {0.5f, 0.5f},
                 {0.75f, 0.84375f}, {1.0f, 1.0f}, {2.0f, 1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << "at " << c.time;
}

TEST(AnimationCurveTest, EaseInOutScalesToItsSpanAndValues) {
    const eng::AnimationCurve curve = eng::AnimationCurve::EaseInOut(2.0f, 10.0f, 4.0f, 30.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 20.0f);
    // 2.5 lies a quarter of the way from 2 to 4, so the unit curve's 0.15625 scales the value
    // range of 20: 10 + 3.125.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 10.0f + 20.0f * 0.15625f);
}

}  // namespace
