/*
 * Checks MathUtil at the values where its results change: range ends, zero vectors, zero divisors
 * and the edges between direction sectors. Directions are tested twice, once against a table
 * written by hand and once by a sweep whose answers Expected8 works out on its own. FromDegrees
 * supplies the input vectors for both.
 */
#include "game/core/MathUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::MathUtil;

// Works in double and narrows at the end. Even so, the cosine of 90 degrees comes out tiny but not
// zero, so results built on it need a tolerance.
eng::Vector2 FromDegrees(double degrees) {
    const double r = degrees * 3.14159265358979323846 / 180.0;
    return {static_cast<float>(std::cos(r)), static_cast<float>(std::sin(r))};
}

TEST(MathUtilTest, RemapIsLinearAndUnclamped) {
    EXPECT_FLOAT_EQ(MathUtil::Remap(5, 0, 10, 100, 200), 150);
    // -5 lies half a span below the input range, so the result is 100 - 0.5 * 100 = 50, outside
    // the output range.
    EXPECT_FLOAT_EQ(MathUtil::Remap(-5, 0, 10, 100, 200), 50);
    // A falling output range works too: 10 + 0.25 * (-20) = 5.
    EXPECT_FLOAT_EQ(MathUtil::Remap(0.25f, 0, 1, 10, -10), 5);
    EXPECT_TRUE(std::isinf(MathUtil::Remap(1, 2, 2, 0, 1))) << "equal bounds divide by zero";
}

TEST(MathUtilTest, AngleDegrees) {
    EXPECT_FLOAT_EQ(MathUtil::AngleDegrees({0, 1}), 90);
    EXPECT_FLOAT_EQ(MathUtil::AngleDegrees({-1, 0}), 180);
    // Angles below the x axis are negative here, whereas SnapAngle answers from 0 to 360.
    EXPECT_FLOAT_EQ(MathUtil::AngleDegrees({0, -1}), -90);
    EXPECT_FLOAT_EQ(MathUtil::AngleDegrees({1, 1}), 45);
    EXPECT_FLOAT_EQ(MathUtil::AngleDegrees({0, 0}), 0);
}

TEST(MathUtilTest, SnapAngleAnswersSectorCentres) {
    EXPECT_EQ(MathUtil::SnapAngle({0, 0}), 0.0f) << "the zero vector points at 0 degrees";
    EXPECT_EQ(MathUtil::SnapAngle({1, 0}), 0.0f);
    EXPECT_EQ(MathUtil::SnapAngle({1, 1}), 45.0f);
    // This vector points at -135 degrees, which is 225 after a full turn is added.
    EXPECT_EQ(MathUtil::SnapAngle({-1, -1}), 225.0f);
    // So one direction has two answers, 0 from above and 360 from below, and a caller comparing
    // with 0 alone would miss the second.
    EXPECT_EQ(MathUtil::SnapAngle(FromDegrees(-10)), 360.0f) << "just below 360 snaps to the 360 entry";
}

// Cardinal directions own 60 degrees (within 30 of their axis), diagonals the 30 degrees between.
eng::Vector2 Expected8(double degrees) {
    // Adding a turn first keeps small negative angles positive: -10 becomes 350.
    const double a = std::fmod(degrees + 360.0, 360.0);
    // For 40 degrees the nearest axis is 0, more than 30 away, so the centre is 45. For 70 it is
    // 90, only 20 away, so the centre is 90.
    const double nearestAxis = std::round(a / 90.0) * 90.0;
    const double centre =
        std::fabs(a - nearestAxis) <= 30.0 ? nearestAxis : std::floor(a / 90.0) * 90.0 + 45.0;
    const eng::Vector2 d = FromDegrees(centre);
    // At a sector centre each part is about 0, 0.71 or 1 in size, so the 0.5 limit also turns the
    // tiny remainders of the cosine into a true 0.
    auto unit = [](float v) { return std::fabs(v) > 0.5f ? (v > 0 ? 1.0f : -1.0f) : 0.0f; };
    return {unit(d.x), unit(d.y)};
}

TEST(MathUtilTest, SnapDirection8NearSectorEdges) {
    struct Case {
        double degrees;
        eng::Vector2 step;
    };
    // Each sector edge, such as 30 or 60, is approached from 0.25 degrees on both sides, and the
    // sector centres are included.
    const Case cases[] = {
        {0, {1, 0}},       {29.75, {1, 0}},    {30.25, {1, 1}},   {45, {1, 1}},      {59.75, {1, 1}},
        {60.25, {0, 1}},   {90, {0, 1}},       {119.75, {0, 1}},  {120.25, {-1, 1}}, {135, {-1, 1}},
        {149.75, {-1, 1}}, {150.25, {-1, 0}},  {180, {-1, 0}},    {209.75, {-1, 0}}, {210.25, {-1, -1}},
        {225, {-1, -1}},   {239.75, {-1, -1}}, {240.25, {0, -1}}, {270, {0, -1}},    {299.75, {0, -1}},
        {300.25, {1, -1}}, {315, {1, -1}},     {329.75, {1, -1}}, {330.25, {1, 0}},  {359.9, {1, 0}},
    };
    for (const Case& c : cases) {
        const eng::Vector2 got = MathUtil::SnapDirection8(FromDegrees(c.degrees));
        EXPECT_EQ(got.x, c.step.x) << c.degrees << " degrees";
        EXPECT_EQ(got.y, c.step.y) << c.degrees << " degrees";
    }
    // The zero vector is not answered with zero: it counts as 0 degrees and gives a step to the
    // right.
    const eng::Vector2 zero = MathUtil::SnapDirection8({0, 0});
    EXPECT_EQ(zero.x, 1.0f);
    EXPECT_EQ(zero.y, 0.0f);
}

TEST(MathUtilTest, SnapDirection8SweepMatchesTheSectors) {
    // Half-degree steps between whole degrees stay clear of the exact sector edges (multiples of 30).
    for (double degrees = 0.5; degrees < 360.0; degrees += 1.0) {
        // The factor 3 shows that only the angle matters, not the length.
        const eng::Vector2 got = MathUtil::SnapDirection8(FromDegrees(degrees) * 3.0f);
        const eng::Vector2 want = Expected8(degrees);
        ASSERT_EQ(got.x, want.x) << degrees << " degrees";
        ASSERT_EQ(got.y, want.y) << degrees << " degrees";
    }
}

TEST(MathUtilTest, GcdOfPixelSizesInEitherOrder) {
    // For 1080 and 1920 the remainders run 840, 240, 120, 0, so the answer is 120.
    const struct {
        int a, b, gcd;
    } cases[] = {{1080, 1920, 120}, {1920, 1080, 120}, {7, 7, 7}, {12, 18, 6}, {17, 5, 1}, {1, 1000, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(MathUtil::Gcd(c.a, c.b), c.gcd) << c.a << ", " << c.b;
}

TEST(MathUtilTest, GcdWithAZeroArgumentIsTheOtherInsteadOfDividingByZero) {
    EXPECT_EQ(MathUtil::Gcd(0, 5), 5);
    EXPECT_EQ(MathUtil::Gcd(5, 0), 5);
    EXPECT_EQ(MathUtil::Gcd(0, 0), 0);
}

TEST(MathUtilTest, InRangeIncludesBothEnds) {
    EXPECT_TRUE(MathUtil::InRange(5, 5, 5));
    EXPECT_TRUE(MathUtil::InRange(0, 0, 5));
    EXPECT_FALSE(MathUtil::InRange(6, 0, 5));
    EXPECT_FALSE(MathUtil::InRange(-1, 0, 5));
    EXPECT_FALSE(MathUtil::InRange(3, 5, 0)) << "reversed bounds hold nothing";
}

}  // namespace
