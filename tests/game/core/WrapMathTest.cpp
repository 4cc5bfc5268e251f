#include "game/core/WrapMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using game::WrapMath;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(WrapMathTest, SumsAndProductsWrapTo32Bits) {
    EXPECT_EQ(WrapMath::Add(kMax, 1), kMin);
    EXPECT_EQ(WrapMath::Sub(kMin, 1), kMax);
    EXPECT_EQ(WrapMath::Mul(65536, 65536), 0);
    EXPECT_EQ(WrapMath::Mul(256608, 99 * 2), 50808384);
    EXPECT_EQ(WrapMath::Mul(100000, 100000), 1410065408);
    EXPECT_EQ(WrapMath::Negate(kMin), kMin);
    EXPECT_EQ(WrapMath::Div(kMin, -1), kMin);
    EXPECT_EQ(WrapMath::Div(-7, 2), -3) << "toward zero";
}

TEST(WrapMathTest, TruncationGoesTowardZeroAndFixesWhatNoIntHolds) {
    EXPECT_EQ(WrapMath::Truncate(2.9), 2);
    EXPECT_EQ(WrapMath::Truncate(-2.9), -2);
    EXPECT_EQ(WrapMath::Truncate(35.15625f + 20.0f), 55);
    EXPECT_EQ(WrapMath::Truncate(std::nan("")), 0);
    EXPECT_EQ(WrapMath::Truncate(1e20), kMax);
    EXPECT_EQ(WrapMath::Truncate(-1e20f), kMin);
}

}  // namespace
