#include "game/core/common/Easing.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "game/core/common/ScreenUtil.h"
#include "support/EngineTest.h"

namespace {

using game::Easing;
using game::ScreenUtil;

TEST(EasingTest, TheExponentialCurvesMissTheEndsByTwoToTheMinusTen) {
    EXPECT_EQ(Easing::InExpo(0.0f), 0.0009765625f);
    EXPECT_EQ(Easing::InExpo(1.0f), 1.0f);
    EXPECT_EQ(Easing::OutExpo(1.0f), 0.9990234375f);
    EXPECT_EQ(Easing::OutExpo(0.0f), 0.0f);
}

TEST(EasingTest, ThePolynomialCurvesMeetBothEndsAndBendAsTheirPowers) {
    const struct {
        const char* name;
        float (*curve)(float);
        float atHalf;
    } cases[] = {
        {"InQuad", Easing::InQuad, 0.25f},      {"OutQuad", Easing::OutQuad, 0.75f},
        {"InCubic", Easing::InCubic, 0.125f},   {"OutCubic", Easing::OutCubic, 0.875f},
        {"InQuart", Easing::InQuart, 0.0625f},  {"OutQuart", Easing::OutQuart, 0.9375f},
        {"InQuint", Easing::InQuint, 0.03125f}, {"OutQuint", Easing::OutQuint, 0.96875f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.curve(0.0f), 0.0f);
        EXPECT_EQ(c.curve(1.0f), 1.0f);
        EXPECT_EQ(c.curve(0.5f), c.atHalf);
    }
}

TEST(EasingTest, ProgressOutsideTheUnitRangeIsNotClamped) {
    EXPECT_EQ(Easing::InQuad(2.0f), 4.0f);
    EXPECT_EQ(Easing::OutQuad(2.0f), 0.0f);
    EXPECT_EQ(Easing::InCubic(-1.0f), -1.0f);
    EXPECT_EQ(Easing::InExpo(2.0f), 1024.0f);
}

TEST(ScreenUtilTest, GcdPutsTheLargerFirstAndHandlesZero) {
    const struct {
        int a, b, gcd;
    } cases[] = {{12, 18, 6},       {18, 12, 6},  {0, 0, 0},  {7, 0, 7},    {0, 7, 7},
                 {1920, 1080, 120}, {1, 1000, 1}, {17, 5, 1}, {-12, 18, 6}, {7, 7, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(ScreenUtil::Gcd(c.a, c.b), c.gcd) << c.a << ", " << c.b;
}

class ScreenAspectTest : public EngineTest {};

TEST_F(ScreenAspectTest, TheAspectIsTheScreenSizeInLowestTerms) {
    eng::Screen::SetResolution(1024, 768, eng::FullScreenMode::Windowed);
    Frames(1);
    EXPECT_TRUE(ScreenUtil::IsAspect(4, 3));
    EXPECT_FALSE(ScreenUtil::IsAspect(16, 9));
    eng::Screen::SetResolution(1920, 1080, eng::FullScreenMode::Windowed);
    Frames(1);
    EXPECT_TRUE(ScreenUtil::IsAspect(16, 9));
    EXPECT_FALSE(ScreenUtil::IsAspect(32, 18)) << "only the lowest terms";
}

}  // namespace
