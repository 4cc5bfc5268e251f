/*
 * Checks the host that ties a panel view to a screen fade: opening goes with a reveal, closing
 * with a cover and then a reveal, and FadeIn() alone covers the screen. The view is handed over
 * with Adopt() and records its calls, so their order can be compared. The second fixture adds a
 * fader with an image and reads the image's alpha, where 1 means covered and 0 means visible.
 */
#include "game/ui/managers/FadeViewHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/system/input/UiFader.h"
#include "game/ui/managers/StubPanelView.h"
#include "support/EngineTest.h"

namespace {

using Calls = std::vector<std::string>;

class FadeViewHostTest : public EngineTest {
protected:
    FadeViewHostTest() {
        host_ = eng::GameObject::CreateUI("UiManagers")->AddComponent<game::FadeViewHost>();
    }
    game::FadeViewHost* host_ = nullptr;
};

TEST_F(FadeViewHostTest, BeforeItsViewTheHostIsNotOpenAndItsCallsDoNothing) {
    EXPECT_FALSE(host_->IsOpen());
    host_->OpenAndFade();
    host_->FadeOutAndClose();
    host_->FadeIn();
    host_->Tick();
    EXPECT_FALSE(host_->IsOpen());
    eng::Coroutine load = host_->StartCoroutine(host_->LoadRoutine());
    EXPECT_TRUE(load.IsFinished()) << "a game whose name table names no view: at once, without one";
    EXPECT_EQ(host_->view(), nullptr);
}

TEST_F(FadeViewHostTest, TheViewOpensWithTheFadeStepsOnlyWhileOpenAndClosesWithTheFadeOut) {
    StubPanelView* view = StubPanelView::Make();
    // Adopting sets the view up and closes it at once, which gives "init" and "close". Of the
    // three ticks in this test only the middle one, made while the host is open, reaches the view.
    host_->Adopt(view->gameObject());
    host_->Tick();
    host_->OpenAndFade();
    EXPECT_TRUE(host_->IsOpen());
    host_->Tick();
    host_->FadeOutAndClose();
    EXPECT_FALSE(host_->IsOpen());
    host_->Tick();
    EXPECT_EQ(view->calls, (Calls{"init", "close", "open", "tick", "close"}));
}

// The host's fades over the game's fader: a cover or a reveal over the host's duration, whose action runs
// once the screen is covered or visible again, not before.
class FadeViewHostFaderTest : public FadeViewHostTest {
protected:
    FadeViewHostFaderTest() {
        host.SetFrameDuration(0.25);  // the host's one-second fades take four steps
        eng::GameObject* overlay = eng::GameObject::CreateUI("Fader");
        image_ = overlay->AddComponent<eng::Image>();
        fader_ = overlay->AddComponent<game::UiFader>();
        // The image is assigned before Init(), so the fader has its graphic from the start.
        fader_->graphic = image_;
        fader_->Init();
        fader_->CrossFade(0.0f);  // the screen visible
        Frames(1);
    }
    float Alpha() const { return image_->canvasRenderer()->GetAlpha(); }
    // Runs frames until `done` (at most 20); answers how many it took (-1: never).
    int FramesUntil(const bool& done) {
        // The flag is taken by reference, so the loop sees it change when the fade's action runs
        // inside Frames(); a copy would stay false and the answer would be -1.
        for (int i = 1; i <= 20; ++i) {
            Frames(1);
            if (done)
                return i;
        }
        return -1;
    }

    eng::Image* image_ = nullptr;
    game::UiFader* fader_ = nullptr;
};

TEST_F(FadeViewHostFaderTest, FadeInCoversTheScreenOverItsDurationAndThenRunsItsAction) {
    bool covered = false;
    host_->FadeIn([&covered] { covered = true; });
    EXPECT_FALSE(covered);
    EXPECT_LT(Alpha(), 1.0f) << "a fade over a second, not a cut";
    // Fewer than 4 frames would mean the action ran before the second was over, at 0.25 seconds a
    // frame. An action that never runs gives -1 and fails the same check.
    EXPECT_GE(FramesUntil(covered), 4);
    EXPECT_EQ(Alpha(), 1.0f);
}

TEST_F(FadeViewHostFaderTest, FadeOutAndCloseClosesTheViewCoversAtOnceAndRevealsBeforeItsAction) {
    StubPanelView* view = StubPanelView::Make();
    host_->Adopt(view->gameObject());
    host_->OpenAndFade();
    bool revealed = false;
    host_->FadeOutAndClose([&revealed] { revealed = true; });
    // The view closes within the call, while the action waits until the screen is visible again.
    EXPECT_FALSE(host_->IsOpen());
    EXPECT_FALSE(revealed);
    EXPECT_GT(Alpha(), 0.5f) << "covered at once, then uncovered over the duration";
    EXPECT_GE(FramesUntil(revealed), 4);
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(FadeViewHostFaderTest, OpenAndFadeOpensTheViewAndRevealsTheScreen) {
    StubPanelView* view = StubPanelView::Make();
    host_->Adopt(view->gameObject());
    // The screen starts visible, so it is covered first; otherwise an alpha of 0 at the end would
    // prove nothing. Eight frames of 0.25 seconds make two seconds, twice the length of the fade.
    host_->FadeIn();
    Frames(8);
    ASSERT_EQ(Alpha(), 1.0f);
    host_->OpenAndFade();
    EXPECT_TRUE(host_->IsOpen());
    Frames(8);
    EXPECT_EQ(Alpha(), 0.0f);
}

}  // namespace
