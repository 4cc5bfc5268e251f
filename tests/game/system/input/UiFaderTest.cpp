/*
 * Steps a UiFader on an overlay image at a quarter second a frame and checks alpha, colours, click
 * blocking and the one-shot callbacks. The fixture sets the graphic, runs Init and ends with a
 * zero-length fade, so tests start with a transparent overlay. They then arm onCovered or
 * onRevealed, start a fade and advance frames. Reaching the end alpha and firing the callback are
 * separate steps, the second coming in the update after the first.
 */
#include "game/system/input/UiFader.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace {

using eng::Color;
using game::UiFader;

class UiFaderTest : public EngineTest {
protected:
    UiFaderTest() {
        host.SetFrameDuration(0.25);  // a 1-second fade takes four steps
        eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas");
        eng::GameObject* overlay = eng::GameObject::CreateUI("Fader");
        overlay->transform()->SetParent(canvas->transform(), false);
        image = overlay->AddComponent<eng::Image>();
        fader = overlay->AddComponent<UiFader>();
        fader->graphic = image;
        fader->Init();
        fader->CrossFade(0.0f);  // start transparent
    }
    float Alpha() { return image->canvasRenderer()->GetAlpha(); }
    // Runs frames until the callback has fired (at most 20); answers how many frames after the one on which
    // the alpha reached `end` it fired (-1: never).
    int FramesFromEndToCallback(const bool& fired, float end) {
        int endFrame = Alpha() == end ? eng::Time::frameCount() : -1;
        for (int i = 0; i < 20 && !fired; ++i) {
            Frames(1);
            if (fired)
                break;
            if (endFrame < 0 && Alpha() == end)
                endFrame = eng::Time::frameCount();
        }
        return fired && endFrame >= 0 ? eng::Time::frameCount() - endFrame : -1;
    }

    eng::Image* image = nullptr;
    UiFader* fader = nullptr;
};

TEST_F(UiFaderTest, CoverFiresItsCallbackOneUpdateAfterTheEnd) {
    Frames(1);
    bool covered = false;
    fader->onCovered = [&covered] { covered = true; };
    fader->CrossFadeToColor(1.0f);
    EXPECT_EQ(image->color(), Color::black());
    EXPECT_TRUE(image->raycastTarget());
    EXPECT_FALSE(fader->IsTransparent()) << "the first step is taken at once";
    EXPECT_TRUE(fader->IsFading());
    EXPECT_EQ(FramesFromEndToCallback(covered, 1.0f), 1);
    EXPECT_TRUE(fader->IsAtTarget());
    EXPECT_FALSE(fader->IsFading());
    EXPECT_FALSE(fader->onCovered) << "one-shot";
}

TEST_F(UiFaderTest, RevealFiresItsCallbackOneUpdateAfterTheEndAndClearsTheTint) {
    fader->CrossFadeToColor(0.0f, Color(0.2f, 0.3f, 0.4f, 1.0f));
    Frames(1);
    bool revealed = false;
    // Armed only once the overlay is covered: on a transparent one it would fire in the next
    // update, before the reveal.
    fader->onRevealed = [&revealed] { revealed = true; };
    fader->CrossFade(0.5f);
    EXPECT_EQ(image->color(), Color(0.2f, 0.3f, 0.4f, 1.0f)) << "no colour given: the overlay keeps its own";
    EXPECT_TRUE(image->raycastTarget()) << "clicks stay blocked while revealing";
    EXPECT_EQ(FramesFromEndToCallback(revealed, 0.0f), 1);
    EXPECT_TRUE(fader->IsTransparent());
    EXPECT_TRUE(fader->IsRevealedAfterFade());
    EXPECT_FALSE(image->raycastTarget());
    EXPECT_EQ(image->canvasRenderer()->GetColor(), Color(1, 1, 1, 0));

    // A later cover shows exactly the requested colour: no tint is left from before.
    fader->CrossFadeToColor(0.0f, Color(1, 0, 0, 1));
    EXPECT_EQ(image->displayedColor(), Color(1, 0, 0, 1));
}

TEST_F(UiFaderTest, DurationZeroIsImmediateButTheCallbackWaitsForTheNextUpdate) {
    bool covered = false;
    fader->onCovered = [&covered] { covered = true; };
    fader->CrossFadeToColor(0.0f);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_FALSE(covered);
    Frames(1);
    EXPECT_TRUE(covered);

    // Armed while the overlay already rests covered: fires in the next update.
    bool again = false;
    fader->onCovered = [&again] { again = true; };
    EXPECT_FALSE(again);
    Frames(1);
    EXPECT_TRUE(again);
}

TEST_F(UiFaderTest, AHalfTransparentCoverStopsAtItsAlphaWithoutTheCallback) {
    bool covered = false;
    fader->onCovered = [&covered] { covered = true; };
    fader->CrossFadeToColor(1.0f, Color(0, 0, 0, 0.5f));
    Frames(1);
    EXPECT_TRUE(fader->IsFading());
    // Six frames make 1.5 seconds, longer than the fade, so the callback is not merely late: a
    // rest at alpha 0.5 does not count as covered.
    Frames(5);
    EXPECT_EQ(Alpha(), 0.5f);
    EXPECT_TRUE(fader->IsAtTarget());
    EXPECT_FALSE(fader->IsFading());
    EXPECT_FALSE(covered);
}

TEST_F(UiFaderTest, RevealedAfterFadeNeedsAColourThatIsNotClear) {
    fader->CrossFadeToColor(0.0f);
    Frames(1);
    EXPECT_FALSE(fader->IsRevealedAfterFade());
    // The alpha is 0 here as after a reveal; the clear colour is what makes the answer differ.
    fader->CrossFade(0.0f, Color::clear());
    EXPECT_TRUE(fader->IsTransparent());
    EXPECT_FALSE(fader->IsRevealedAfterFade());
    EXPECT_FALSE(fader->IsFading());
}

TEST_F(UiFaderTest, ColourFadeReachesTheRememberedColour) {
    // The target is remembered at the call, while the tint needs two frames, 0.5 seconds, to
    // arrive. The image's own colour turns white, so the tint shows unchanged.
    fader->CrossFadeColor(Color(0.5f, 0, 1, 1), 0.5f);
    EXPECT_EQ(image->color(), Color::white());
    EXPECT_EQ(fader->rememberedColor(), Color(0.5f, 0, 1, 1));
    EXPECT_FALSE(fader->IsAtRememberedColor());
    Frames(2);
    EXPECT_TRUE(fader->IsAtRememberedColor());
}

TEST_F(UiFaderTest, ACallbackMayArmTheNextOne) {
    fader->CrossFadeToColor(0.0f);
    int calls = 0;
    // The new callback goes into the very member that held the running one, so the fader has to
    // empty it before the call; emptying it afterwards would lose the second.
    fader->onCovered = [this, &calls] {
        if (++calls == 1)
            fader->onCovered = [&calls] { ++calls; };
    };
    Frames(1);
    EXPECT_EQ(calls, 1);
    Frames(1);
    EXPECT_EQ(calls, 2) << "the callback armed inside the first must not be cleared";
    Frames(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(UiFaderTest, ARevealCallbackThatCoversAtOnceKeepsItsCover) {
    // The overlay already rests transparent, so this fires in the next update. Whatever the fader
    // resets for a reveal must be done before the callback, or it would undo the cover made inside
    // it.
    fader->onRevealed = [this] { fader->CrossFadeToColor(0.0f); };
    Frames(1);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(image->displayedColor(), Color::black());
    EXPECT_TRUE(image->raycastTarget());
}

TEST_F(UiFaderTest, InitTakesTheRendererAndTheStartState) {
    // The fixture's fader is gone from here on, so its pointer must not be used again in this
    // test.
    eng::Object::DestroyImmediate(fader);
    auto* second = image->gameObject()->AddComponent<UiFader>();
    second->graphic = image;
    EXPECT_THROW(second->IsTransparent(), eng::NullReferenceException) << "before Init";

    second->CrossFadeToColor(0.0f);  // the start-up's first step, before Init
    second->startTransparent = true;
    // Init with startTransparent overrides the cover made above: the overlay is transparent and
    // the remembered colour has alpha 0.
    second->Init();
    EXPECT_TRUE(second->IsTransparent());
    EXPECT_EQ(second->rememberedColor(), Color(0, 0, 0, 0));
}

}  // namespace
