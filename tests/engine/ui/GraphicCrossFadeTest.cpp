/*
 * Checks the fades a graphic runs on its canvas renderer, step by step. Frames last 0.25 seconds,
 * so a one-second fade takes four steps, the first inside the CrossFade call itself and the others
 * one per frame. Tests start a fade, advance with Frames and compare the renderer's colour or
 * alpha with values worked out from that step. They also cover what cuts a fade short: a newer
 * fade, deactivation and destruction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicTweenRunner.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

using eng::Color;

class GraphicCrossFadeTest : public EngineTest {
protected:
    GraphicCrossFadeTest() {
        host.SetFrameDuration(0.25);  // fades of whole seconds end on an exact frame
        image = eng::GameObject::CreateUI("Overlay")->AddComponent<eng::Image>();
    }
    float Alpha() { return image->canvasRenderer()->GetAlpha(); }

    eng::Image* image = nullptr;
};

TEST_F(GraphicCrossFadeTest, AlphaFadeIsLinearInScaledTimeAndEndsExactly) {
    // Running a frame first gives the current frame a delta of 0.25, which the first step of the
    // fade uses.
    Frames(1);
    image->set_color(Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(image->canvasRenderer()->GetColor(), Color::white()) << "the renderer colour starts white";

    image->CrossFadeAlpha(0.3f, 1.0f, false);
    // The first step is taken at once with this frame's delta.
    std::vector<float> seen{Alpha()};
    // The alphas are 0.825, 0.65, 0.475 and 0.3: the third frame here ends the fade and the fourth
    // shows that the value stays.
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        seen.push_back(Alpha());
    }
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_FLOAT_EQ(seen[0], 1.0f - 0.7f * 0.25f);
    EXPECT_FLOAT_EQ(seen[1], 1.0f - 0.7f * 0.50f);
    EXPECT_FLOAT_EQ(seen[2], 1.0f - 0.7f * 0.75f);
    EXPECT_EQ(seen[3], 0.3f) << "the final step writes the target exactly";
    EXPECT_EQ(seen[4], 0.3f);
    EXPECT_FALSE(eng::GraphicTweenRunner::Current().IsRunning(image));
    // Only the renderer fades: its colour channels and the graphic colour are left alone.
    EXPECT_EQ(image->canvasRenderer()->GetColor(), Color(1, 1, 1, 0.3f));
    EXPECT_EQ(image->color(), Color(0.2f, 0.4f, 0.6f, 1.0f));
    // The shown colour is the graphic colour times the renderer colour, so only alpha differs: 1.0
    // x 0.3.
    EXPECT_EQ(image->displayedColor(), Color(0.2f, 0.4f, 0.6f, 0.3f));
}

TEST_F(GraphicCrossFadeTest, DurationZeroAndInactiveObjectsTakeTheTargetAtOnce) {
    image->CrossFadeAlpha(0.0f, 0.0f, false);
    EXPECT_EQ(Alpha(), 0.0f);

    image->gameObject()->SetActive(false);
    // The object is inactive, so the two seconds are skipped and the target is written during the
    // call.
    image->CrossFadeAlpha(1.0f, 2.0f, false);
    EXPECT_EQ(Alpha(), 1.0f);
}

TEST_F(GraphicCrossFadeTest, ALaterFadeReplacesARunningOne) {
    Frames(1);
    image->CrossFadeAlpha(0.0f, 1.0f, false);  // 0.75 after its first step
    Frames(1);                                 // 0.5
    image->CrossFadeAlpha(1.0f, 0.5f, false);  // from 0.5: 0.75 at once, 1 a frame later
    EXPECT_FLOAT_EQ(Alpha(), 0.75f);
    Frames(1);
    EXPECT_EQ(Alpha(), 1.0f);
    // The replaced fade had half a second left, so if it were still running it would pull the
    // alpha down within these frames.
    Frames(3);
    EXPECT_EQ(Alpha(), 1.0f) << "the replaced fade must not go on";
}

TEST_F(GraphicCrossFadeTest, TimeScaleFreezesAFadeUnlessItIgnoresIt) {
    eng::Image* other = eng::GameObject::CreateUI("Other")->AddComponent<eng::Image>();
    eng::Time::set_timeScale(0.0f);
    // The frame has to run after the scale is set, so that the scaled delta is already 0 when the
    // first step is taken.
    Frames(1);
    image->CrossFadeAlpha(0.0f, 1.0f, false);
    other->CrossFadeAlpha(0.0f, 1.0f, true);
    Frames(2);
    EXPECT_EQ(Alpha(), 1.0f);
    // Unscaled time gives three steps, one at the call and one in each of two frames: 1 - 3 x 0.25
    // = 0.25.
    EXPECT_EQ(other->canvasRenderer()->GetAlpha(), 0.25f);
    eng::Time::set_timeScale(1.0f);
    // The frozen fade has made no progress, so it needs all four steps; the other one ends after
    // the first of these frames.
    Frames(4);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(other->canvasRenderer()->GetAlpha(), 0.0f);
}

TEST_F(GraphicCrossFadeTest, ColourFadeWithOrWithoutAlpha) {
    Frames(1);
    image->CrossFadeColor(Color(0, 0, 0, 0), 0.5f, false, false);
    Frames(1);
    EXPECT_EQ(image->canvasRenderer()->GetColor(), Color(0, 0, 0, 1)) << "alpha kept without useAlpha";

    // Half of the 0.5 seconds passes in the first step, so each channel goes halfway from (0, 0,
    // 0, 1) to the target.
    image->CrossFadeColor(Color(1, 0, 0, 0.5f), 0.5f, false, true);
    EXPECT_EQ(image->canvasRenderer()->GetColor(), Color(0.5f, 0, 0, 0.75f));
    Frames(1);
    EXPECT_EQ(image->canvasRenderer()->GetColor(), Color(1, 0, 0, 0.5f));

    image->CrossFadeColor(Color(0, 1, 0, 1), 1.0f, false, false, false);
    EXPECT_FALSE(eng::GraphicTweenRunner::Current().IsRunning(image)) << "neither channel: nothing happens";
}

TEST_F(GraphicCrossFadeTest, DestroyingOrDeactivatingTheGraphicEndsItsFade) {
    Frames(1);
    image->CrossFadeAlpha(0.0f, 1.0f, false);
    image->gameObject()->SetActive(false);
    Frames(1);
    // 0.75 is the value after the first step at the call; the frame spent inactive adds nothing.
    EXPECT_EQ(Alpha(), 0.75f);
    image->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(Alpha(), 0.75f) << "deactivation stopped the fade for good";

    image->CrossFadeAlpha(0.0f, 1.0f, false);
    // The fade is still running when its graphic is destroyed, so the runner must drop it and not
    // step a dead image.
    eng::Object::Destroy(image->gameObject());
    EXPECT_NO_THROW(Frames(3));
}

}  // namespace
