/*
 * Fixes the arithmetic of the float and integer vector types and the conversions between them.
 * Float vectors compare by the squared length of their difference, so many expectations below
 * tolerate small rounding errors; tests about tiny values read single components instead. Integer
 * vectors compare exactly, wrap on addition and negation, and raise exceptions for bad indices and
 * impossible divisions.
 */
#include "engine/math/Vector.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Errors.h"

namespace eng {
namespace {

TEST(VectorTest, FloatVectorsCompareWithinAboutTenToTheMinusTen) {
    // A difference of 1e-6 in one component gives a squared length of 1e-12: equal.
    EXPECT_TRUE(Vector2(1.0f, 1.0f) == Vector2(1.000001f, 1.0f));
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) == Vector3(1.0f, 2.0f, 3.000001f));
    EXPECT_TRUE(Vector4(0.0f, 0.0f, 0.0f, 1.0f) == Vector4(0.0f, 0.0f, 0.0f, 1.000001f));
    // 1e-4 gives 1e-8: different.
    EXPECT_TRUE(Vector2(1.0f, 1.0f) != Vector2(1.0001f, 1.0f));
    EXPECT_TRUE(Vector3(1.0f, 2.0f, 3.0f) != Vector3(1.0001f, 2.0f, 3.0f));
    EXPECT_TRUE(Vector4(0.0f, 0.0f, 0.0f, 1.0f) != Vector4(0.0f, 0.0f, 0.0f, 1.0001f));
    // The threshold sits between 9e-6 (8.1e-11) and 1.1e-5 (1.21e-10).
    EXPECT_TRUE(Vector2(0.0f, 0.0f) == Vector2(9e-6f, 0.0f));
    EXPECT_FALSE(Vector2(0.0f, 0.0f) == Vector2(1.1e-5f, 0.0f));
}

TEST(VectorTest, IntegerVectorsCompareExactly) {
    EXPECT_EQ(Vector2Int(3, -4), Vector2Int(3, -4));
    EXPECT_NE(Vector2Int(3, -4), Vector2Int(3, -5));
    EXPECT_EQ(Vector3Int(1, 2, 3), Vector3Int(1, 2, 3));
    EXPECT_NE(Vector3Int(1, 2, 3), Vector3Int(1, 2, 4));
}

TEST(VectorTest, NormalizingAShortVectorGivesZero) {
    EXPECT_EQ(Vector2(3.0f, 4.0f).magnitude(), 5.0f);
    EXPECT_EQ(Vector2(3.0f, 4.0f).sqrMagnitude(), 25.0f);
    EXPECT_EQ(Vector2(3.0f, 4.0f).normalized(), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector3(0.0f, 0.0f, 2.0f).normalized(), Vector3::forward());
    EXPECT_EQ(Vector4(0.0f, 2.0f, 0.0f, 0.0f).normalized(), Vector4(0.0f, 1.0f, 0.0f, 0.0f));

    // Dividing by so small a length would yield a full unit vector from what may be rounding
    // noise, so zero is returned. The check reads x because the tolerant vector comparison would
    // also accept an unchanged 1e-6 as zero.
    Vector2 tiny(1e-6f, 0.0f);
    tiny.Normalize();
    EXPECT_EQ(tiny.x, 0.0f);
    EXPECT_EQ(Vector3(0.0f, 5e-6f, 0.0f).normalized().y, 0.0f);
}

TEST(VectorTest, LerpClampsAndMoveTowardsNeverOvershoots) {
    EXPECT_EQ(Vector2::Lerp(Vector2::zero(), Vector2(10.0f, 20.0f), 2.0f), Vector2(10.0f, 20.0f));
    EXPECT_EQ(Vector2::LerpUnclamped(Vector2::zero(), Vector2(10.0f, 20.0f), 2.0f), Vector2(20.0f, 40.0f));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), -1.0f), Vector3::zero());
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3(2.0f, 4.0f, 6.0f), 0.5f), Vector3(1.0f, 2.0f, 3.0f));

    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(10.0f, 0.0f), 3.0f), Vector2(3.0f, 0.0f));
    // The target is 1 away and the step is 3, so the result is the target itself rather than 3.
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(1.0f, 0.0f), 3.0f), Vector2(1.0f, 0.0f));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(0.0f, 0.0f, 4.0f), 5.0f),
              Vector3(0.0f, 0.0f, 4.0f));
    // A negative step moves away from the target.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(0.0f, 4.0f, 0.0f), -1.0f),
              Vector3(0.0f, -1.0f, 0.0f));
}

TEST(VectorTest, ProductsAnglesAndDistances) {
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Dot(Vector3(1.0f, 2.0f, 3.0f), Vector3(4.0f, 5.0f, 6.0f)), 32.0f);
    EXPECT_EQ(Vector2::Scale(Vector2(2.0f, 3.0f), Vector2(4.0f, 5.0f)), Vector2(8.0f, 15.0f));
    EXPECT_EQ(Vector3::Distance(Vector3(1.0f, 1.0f, 1.0f), Vector3(1.0f, 4.0f, 5.0f)), 5.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right(), Vector2::up()), 90.0f);
    // Turning from right to down is clockwise, which carries the negative sign.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::down()), -90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::left()), 180.0f);
    // A zero vector has no direction, and dividing by its length would give NaN; the angle is
    // defined as 0.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2(1.0f, 2.0f)), Vector2(-2.0f, 1.0f));
    // The dot product with the normal is -1, so twice the normal is added: (1, -1, 0) + (0, 2, 0)
    // = (1, 1, 0).
    EXPECT_EQ(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::up()), Vector3(1.0f, 1.0f, 0.0f));
    // The axis need not have unit length: 6 / 4 = 1.5 times (2, 0, 0) gives (3, 0, 0).
    EXPECT_EQ(Vector3::Project(Vector3(3.0f, 4.0f, 0.0f), Vector3(2.0f, 0.0f, 0.0f)),
              Vector3(3.0f, 0.0f, 0.0f));
    // A length of 50 is cut to 5 by scaling both components by 0.1, which keeps the direction.
    EXPECT_EQ(Vector2::ClampMagnitude(Vector2(30.0f, 40.0f), 5.0f), Vector2(3.0f, 4.0f));
}

TEST(VectorTest, ConversionsDropOrZeroFillComponents) {
    // These initialisations use no cast, so they compile only while the conversions remain
    // implicit.
    Vector3 fromTwo = Vector2(1.0f, 2.0f);
    EXPECT_EQ(fromTwo.z, 0.0f);
    Vector2 fromThree = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(fromThree, Vector2(1.0f, 2.0f));
    Vector4 fromThreeToFour = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(fromThreeToFour.w, 0.0f);
    Vector2 fromInt = Vector2Int(3, -4);
    EXPECT_EQ(fromInt, Vector2(3.0f, -4.0f));
    Vector3 fromInt3 = Vector3Int(1, 2, 3);
    EXPECT_EQ(fromInt3, Vector3(1.0f, 2.0f, 3.0f));
}

TEST(VectorTest, IntegerVectorRoundingUsesTheMathfRules) {
    // Both halves go to the even neighbour: 2.5 to 2 and -0.5 to 0.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, -0.5f)), Vector2Int(2, 0));
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2(-0.5f, 1.9f)), Vector2Int(-1, 1));
    EXPECT_EQ(Vector3Int::CeilToInt(Vector3(-0.5f, 1.1f, 2.0f)), Vector3Int(0, 2, 2));
    EXPECT_FLOAT_EQ(Vector2Int::Distance(Vector2Int(0, 0), Vector2Int(3, 4)), 5.0f);
    EXPECT_EQ(Vector2Int(2, 3) * 2 + Vector2Int::one(), Vector2Int(5, 7));
    // Integer division truncates towards zero, so -7 / 2 is -3 and not -4.
    EXPECT_EQ(Vector3Int(7, -7, 8) / 2, Vector3Int(3, -3, 4));

    Vector2Int clamped(10, -10);
    // Clamp changes the vector in place, one component at a time: 10 drops to 5 and -10 rises to
    // 0.
    clamped.Clamp(Vector2Int(0, 0), Vector2Int(5, 5));
    EXPECT_EQ(clamped, Vector2Int(5, 0));
}

TEST(VectorTest, BadIndexAndIntegerDivisionFaultsRaise) {
    Vector3 v(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(v[2], 3.0f);
    // The index operator returns a reference, so the assignment reaches the y component.
    v[1] = 5.0f;
    EXPECT_EQ(v.y, 5.0f);
    EXPECT_THROW(v[3], IndexOutOfRangeException);
    EXPECT_THROW(Vector2Int(1, 1)[-1], IndexOutOfRangeException);
    // Integer division by zero is undefined in C++, so the divisor has to be tested before
    // dividing.
    EXPECT_THROW(Vector2Int(1, 1) / 0, ArgumentException);
    // The quotient would be 2147483648, one above INT_MAX.
    EXPECT_THROW(Vector3Int(INT_MIN, 0, 0) / -1, OverflowException);
}

TEST(VectorTest, IntegerArithmeticWrapsInsteadOfOverflowing) {
    // Signed overflow is undefined in C++, so the wrap from INT_MAX to INT_MIN must be computed
    // another way, for example in unsigned arithmetic.
    EXPECT_EQ((Vector2Int(INT_MAX, 0) + Vector2Int(1, 0)).x, INT_MIN);
    // Negation wraps back to INT_MIN here, unlike the scalar absolute value, which raises for the
    // same input.
    EXPECT_EQ((-Vector3Int(INT_MIN, 0, 0)).x, INT_MIN);
}

}  // namespace
}  // namespace eng
