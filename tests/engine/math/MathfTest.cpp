/*
 * Pins the numeric rules of the scalar helpers: rounding, clamping, interpolation, wrapping of
 * angles, and behaviour at the limits of int and float. Each test calls stateless static functions
 * on literal inputs, so the tests share nothing and may run in any order. Exact comparison is used
 * where the result must be bit-for-bit predictable, and the tolerant float comparison where
 * wrapping may leave a rounding error.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/core/Errors.h"

namespace eng {
namespace {

TEST(MathfTest, RoundingSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float input;
        int expected;
    };
    // The large inputs sit near 2^22, where neighbouring floats are 0.5 apart, so a half can still
    // be stored. Adding 0.5 and flooring would turn 4194304.5 into 4194305 instead of the even
    // 4194304, and 0.49999997, the float just below one half, could round up to 1 in the addition.
    const Case cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {2.6f, 3},
        {-2.6f, -3},
        {2.4f, 2},
        {0.0f, 0},
        {0.49999997f, 0},
        {1e9f, 1000000000},
        {4194304.5f, 4194304},
        {4194305.5f, 4194306},
        {-4194304.5f, -4194304},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.input), c.expected) << c.input;
        // The float version must agree with the integer one; a result of -0.0 for the input -0.5
        // still passes, since -0.0 equals 0.0.
        EXPECT_EQ(Mathf::Round(c.input), static_cast<float>(c.expected)) << c.input;
    }
}

TEST(MathfTest, FloorAndCeilFollowTheSignAndSaturateOutsideTheIntRange) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(1.99f), 1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
    EXPECT_EQ(Mathf::Floor(-1.5f), -2.0f);
    EXPECT_EQ(Mathf::Ceil(-1.5f), -1.0f);

    // 3e9 lies above INT_MAX (2147483647), and converting such a float to int with a plain cast is
    // undefined in C++, so the limits and the zero for NaN have to be produced explicitly.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-3e9f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(MathfTest, LerpClampsItsParameterAndLerpUnclampedDoesNot) {
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 0.25f), 12.5f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Dividing by the width of this range would be 2 / 0, so equal ends need their own answer.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);  // degenerate range
}

TEST(MathfTest, ClampMinAndMaxComputeInFloatWhenAnyArgumentIsFloat) {
    // Integer bounds must not drag the value down to int: 1.5 would be truncated before the
    // comparison, and 0.25 below would become 0.
    auto mixed = Mathf::Clamp(1.5f, 0, 1);
    static_assert(std::is_same_v<decltype(mixed), float>);
    EXPECT_EQ(mixed, 1.0f);
    EXPECT_EQ(Mathf::Clamp(0.25f, 0, 1), 0.25f);

    auto integral = Mathf::Clamp(15, 0, 10);
    static_assert(std::is_same_v<decltype(integral), int>);
    EXPECT_EQ(integral, 10);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 10), 0);
    // Unsigned and signed mixed: -1 must stay below the lower bound, not wrap to a huge number.
    EXPECT_EQ(Mathf::Clamp(-1, 0u, 10u), 0);

    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Mathf::Max(2, 3.5f), 3.5f);
    EXPECT_EQ(Mathf::Min(2, 3), 2);
    EXPECT_EQ(Mathf::Max({1.0f, 7.0f, -2.0f}), 7.0f);
    EXPECT_EQ(Mathf::Min({4, -3, 9}), -3);
    // An empty list has no largest element; the result is 0 rather than an error.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(MathfTest, AbsOfTheMinimumIntRaisesInsteadOfStayingNegative) {
    EXPECT_EQ(Mathf::Abs(-3), 3);
    EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
    // Testing the sign bit is necessary because -0.0 == 0.0 would hide a sign that was kept.
    EXPECT_FALSE(std::signbit(Mathf::Abs(-0.0f)));
    // The positive counterpart of INT_MIN is 2147483648, one more than an int can hold.
    EXPECT_THROW(Mathf::Abs(INT_MIN), OverflowException);
}

TEST(MathfTest, RepeatPingPongAndAnglesWrapIntoTheirRanges) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    // A full swing over length 2 takes 4, so 3.5 is on the way back: 4 - 3.5 = 0.5.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // The shortest turn from 350 to 10 is +20, and half of it gives 360; the result is not wrapped
    // back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
}

TEST(MathfTest, MoveTowardsStopsAtTheTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    // The eased fraction at 0.5 is 3 * 0.25 - 2 * 0.125 = 0.5, so the midpoint stays in place.
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(MathfTest, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // A gap of 0.5 passes at one million, while a gap of about 0.00001 fails at 1 above: the
    // tolerance grows with the operands.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, ConstantsAndTrigonometryAreSinglePrecision) {
    EXPECT_EQ(Mathf::PI, static_cast<float>(3.14159265358979323846));
    EXPECT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Mathf::Sqrt(2.0f), std::sqrt(2.0f));
    EXPECT_EQ(Mathf::Atan2(1.0f, 1.0f), static_cast<float>(std::atan2(1.0, 1.0)));
    EXPECT_EQ(Mathf::Sin(Mathf::PI / 2.0f), 1.0f);
    EXPECT_EQ(Mathf::Pow(2.0f, 10.0f), 1024.0f);
}

}  // namespace
}  // namespace eng
