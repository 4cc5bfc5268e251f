/*
 * Checks the float colour type Color, its byte counterpart Color32 and the implicit conversions
 * between them and to Vector4. Most results are compared with Color's own equality, which allows a
 * small tolerance, so the first test fixes how wide that is before the others rely on it. Byte
 * results are compared as Color32.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <limits>

namespace eng {
namespace {

TEST(ColorTest, ColorsCompareAsFourVectorsWithinTolerance) {
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1.0f) == Color::gray());
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1.000001f) == Color::gray());
    // A gap of 0.0001 in alpha alone is enough to differ, while the 0.000001 above is not.
    EXPECT_FALSE(Color(0.5f, 0.5f, 0.5f, 0.9999f) == Color::gray());
    EXPECT_TRUE(Color(1.0f, 1.0f, 1.0f) == Color::white());  // alpha defaults to 1
    EXPECT_TRUE(Color::clear() != Color::black());
}

TEST(ColorTest, ConversionToBytesClampsAndRoundsHalvesToEven) {
    Color32 bytes = Color(1.5f, 0.5f, -0.2f, 1.0f);
    EXPECT_EQ(bytes, Color32(255, 128, 0, 255));  // 0.5 * 255 = 127.5 rounds to the even 128
    // NaN has no place in the byte range and becomes 0.
    Color32 nan = Color(std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(nan.r, 0);

    Color back = Color32(255, 51, 0, 128);
    // 51 / 255 is 0.2, so bytes are divided by 255 and not by 256.
    EXPECT_EQ(back, Color(1.0f, 0.2f, 0.0f, 128.0f / 255.0f));

    // Every byte survives a trip through Color.
    for (int v = 0; v < 256; ++v) {
        auto b = static_cast<std::uint8_t>(v);
        // Rounding absorbs the small error of dividing by 255 and multiplying back, which
        // truncation could turn into v - 1.
        Color32 roundTrip = Color(Color32(b, b, b, b));
        EXPECT_EQ(roundTrip, Color32(b, b, b, b)) << v;
    }
}

TEST(ColorTest, LerpAndArithmetic) {
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Lerp limits the factor 3 to 1, whereas LerpUnclamped below extrapolates with 2.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 3.0f), Color::white());
    EXPECT_EQ(Color::LerpUnclamped(Color::clear(), Color(0.1f, 0.2f, 0.3f, 0.4f), 2.0f),
              Color(0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color(0.5f, 1.0f, 0.0f, 1.0f) * Color(0.5f, 0.5f, 1.0f, 0.5f), Color(0.25f, 0.5f, 0.0f, 0.5f));
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color(0.2f, 0.9f, 0.4f).maxColorComponent(), 0.9f);
    EXPECT_EQ(Color::yellow(), Color(1.0f, 0.9215686f, 0.01568628f, 1.0f));

    // Byte lerp truncates toward zero.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 0.5f),
              Color32(127, 127, 127, 127));
    // Only the factor is unclamped: 200 * 2 gives 400, which is still held to 255.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(0, 0, 0, 0), Color32(200, 200, 200, 200), 2.0f),
              Color32(255, 255, 255, 255));

    Vector4 asVector = Color(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(asVector, Vector4(0.1f, 0.2f, 0.3f, 0.4f));
}

}  // namespace
}  // namespace eng
