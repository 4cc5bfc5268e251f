/*
 * Evaluates a red-to-blue gradient with separate alpha keys in blend and fixed mode, plus a
 * gradient without keys, and compares the resulting colours.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

namespace {

using eng::Color;
using eng::Gradient;

Gradient RedToBlueFading() {
    // The colour keys are listed with the later time first, so the expected values hold only if
    // evaluation does not rely on construction order.
    return Gradient({{Color(0.0f, 0.0f, 1.0f, 1.0f), 1.0f}, {Color(1.0f, 0.0f, 0.0f, 1.0f), 0.0f}},
                    {{1.0f, 0.0f}, {0.0f, 0.5f}});
}

TEST(GradientTest, BlendModeRunsColourAndAlphaApartBetweenTheirOwnKeysAndHoldsOutside) {
    const Gradient gradient = RedToBlueFading();
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.75f, 0.0f, 0.25f, 0.5f));
    // Past the last alpha key the alpha holds while the colour still runs.
    EXPECT_EQ(gradient.Evaluate(0.75f), Color(0.25f, 0.0f, 0.75f, 0.0f));
    EXPECT_EQ(gradient.Evaluate(-1.0f), Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(gradient.Evaluate(2.0f), Color(0.0f, 0.0f, 1.0f, 0.0f));
}

TEST(GradientTest, FixedModeTakesTheKeyAtOrAfterTheTime) {
    Gradient gradient = RedToBlueFading();
    gradient.mode = eng::GradientMode::Fixed;
    // From 0.25 the next colour key is blue at 1 and the next alpha key is 0 at 0.5, giving
    // transparent blue.
    EXPECT_EQ(gradient.Evaluate(0.25f), Color(0.0f, 0.0f, 1.0f, 0.0f));
    EXPECT_EQ(gradient.Evaluate(0.0f), Color(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST(GradientTest, NoKeysIsOpaqueWhite) {
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color::white());
}

}  // namespace
