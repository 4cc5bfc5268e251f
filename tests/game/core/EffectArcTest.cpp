#include <gtest/gtest.h>

#include "game/core/EffectArc.h"

namespace {

using game::EffectArc;

TEST(EffectArcTest, TheArcRunsFromStartToEndAndStaysThereBeyondIt) {
    const eng::Vector3 start{-100.0f, 10.0f, 0.0f};
    const eng::Vector3 end{50.0f, -20.0f, 1.0f};
    EXPECT_EQ(EffectArc::Evaluate(start, end, 0.0f), start);
    EXPECT_EQ(EffectArc::Evaluate(start, end, 1.0f), end);
    EXPECT_EQ(EffectArc::Evaluate(start, end, 2.0f), end);
    EXPECT_EQ(EffectArc::Evaluate(start, end, -1.0f), start);
    // Half way the curve stands above the straight line, towards +x: (s + 3 c1 + 3 c2 + e) / 8.
    const eng::Vector3 half = EffectArc::Evaluate(start, end, 0.5f);
    EXPECT_FLOAT_EQ(half.x, (-100.0f + 3.0f * -90.0f + 3.0f * 70.0f + 50.0f) / 8.0f);
    EXPECT_FLOAT_EQ(half.y, (10.0f + 3.0f * 30.0f + 3.0f * 40.0f - 20.0f) / 8.0f);
}

}  // namespace
