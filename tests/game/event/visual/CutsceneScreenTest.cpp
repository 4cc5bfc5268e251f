/*
 * Checks how the screen lays out its two pictures for the shape of the display, which texture and
 * camera state it has while shown and hidden, and how a cross-fade passes from a frozen copy to
 * the live picture. Each test gets its screen from Make, which sets the display first because
 * Setup sizes the pictures by it. The fades are coroutines, so the tests step frames and read the
 * state in between.
 */
#include "game/event/visual/CutsceneScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/event/visual/CutsceneStages.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "support/EngineTest.h"

namespace {

using game::CutsceneScreen;

class CutsceneScreenTest : public EngineTest {
protected:
    // BuildScreen has to come before Setup, which works on the pictures assigned there.
    CutsceneScreen* Make(int width, int height) {
        eng::Screen::SetDisplay(width, height, {});
        eng::GameObject* root = eng::GameObject::CreateUI("Screen");
        cutscene_test::BuildScreen(root);
        auto* screen = root->GetComponent<CutsceneScreen>();
        screen->Setup();
        return screen;
    }
    static eng::RectTransform* Rect(eng::RawImage* image) {
        return image->gameObject()->GetComponent<eng::RectTransform>();
    }
};

TEST_F(CutsceneScreenTest, ThePictureIsFittedAndOffsetOnlyOnScreensWiderThan16x9) {
    struct Case {
        int width, height;
        float sizeX, sizeY;  // after Setup
        float movedUp;       // by SetVerticalOffset(-50)
    };
    // 21:9 exactly is not resized; beyond it the 21:9 part of the 1920-wide canvas is taken.
    const float wide = 1080.0f * (1920.0f / 2940.0f) / 9.0f * 21.0f;
    // At 2940 wide the canvas scale is 1920 / 2940, so 1080 pixels become about 705.3 units; the
    // 21:9 part is then about 1645.7 wide, and the 16:9 height for that width about 925.7. The
    // offset grows with the aspect from nothing at 16:9 to its full 50 at 21:9 and stays there.
    for (const Case& c :
         {Case{1920, 1080, 1920.0f, 1080.0f, 0.0f},
          Case{2520, 1080, 1920.0f, 1080.0f, 50.0f * ((2520.0f / 1080.0f - 1.7777778f) / 0.55555546f)},
          Case{2940, 1080, wide, wide * 0.0625f * 9.0f, 50.0f}}) {
        CutsceneScreen* screen = Make(c.width, c.height);
        for (eng::RawImage* image : {screen->liveImage.get(), screen->snapshotImage.get()}) {
            EXPECT_FLOAT_EQ(Rect(image)->sizeDelta().x, c.sizeX) << c.width;
            EXPECT_FLOAT_EQ(Rect(image)->sizeDelta().y, c.sizeY) << c.width;
        }
        // A negative offset moves the pictures up, so -50 is read back as a positive y.
        screen->SetVerticalOffset(-50.0f);
        for (eng::RawImage* image : {screen->liveImage.get(), screen->snapshotImage.get()}) {
            EXPECT_FLOAT_EQ(Rect(image)->anchoredPosition().y, c.movedUp) << c.width;
            EXPECT_FLOAT_EQ(Rect(image)->anchoredPosition().x, 0.0f);
        }
        // Checks the expected value itself: (2.3333333 - 1.7777778) / 0.55555546 is about 1, so
        // 21:9 gets the whole 50.
        if (c.width == 2520)
            EXPECT_NEAR(c.movedUp, 50.0f, 0.001f);
    }
}

TEST_F(CutsceneScreenTest, SetupShowsItsOwnTextureAndShowAndHideSwitchTheUiCamera) {
    auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
    // Three cameras fill the indices 0 to 2, as the clear flags of GetCamera02 are read below.
    for (int i = 0; i < 3; ++i)
        cameras->cameras.emplace_back(eng::GameObject::Create("Camera")->AddComponent<eng::Camera>());
    CutsceneScreen* screen = Make(1920, 1080);
    eng::RenderTexture* texture = screen->GetRenderTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 1920);
    EXPECT_EQ(texture->height(), 1080);
    EXPECT_EQ(texture->depthBits, 24);
    EXPECT_EQ(screen->GetLiveTexture(), texture);
    EXPECT_FALSE(screen->snapshotImage->gameObject()->activeSelf());

    // Switched off by hand first, so that the check after Show proves that Show turns the object
    // on.
    screen->gameObject()->SetActive(false);
    screen->Show();
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(screen->screenCamera->targetTexture(), game::ScreenManager::Instance().GetLayerTexture(0));
    EXPECT_EQ(cameras->GetCamera02()->clearFlags, eng::CameraClearFlags::Nothing);
    screen->Hide();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(screen->screenCamera->targetTexture(), nullptr);
    EXPECT_EQ(cameras->GetCamera02()->clearFlags, eng::CameraClearFlags::SolidColor);

    // The Ref only watches the texture: it reads false once the object is destroyed, which is
    // checked a frame after Destroy.
    eng::Ref<eng::RenderTexture> held(texture);
    eng::Object::Destroy(screen->gameObject());
    Frames(1);
    EXPECT_FALSE(held) << "the screen's texture goes with it";
}

TEST_F(CutsceneScreenTest, TheCrossFadeRaisesTheLivePictureOverTheSnapshotAndDropsItAfterwards) {
    CutsceneScreen* screen = Make(1920, 1080);
    // StartCoroutine runs the routine up to its first wait, so the checks below hold with no frame
    // in between. A zero duration makes the live picture opaque straight away, yet the snapshot
    // stays until the next frame.
    screen->StartCoroutine(screen->CrossFadeRoutine(0.0f));
    EXPECT_FLOAT_EQ(screen->liveImage->color().a, 1.0f) << "opaque at once";
    EXPECT_TRUE(screen->snapshotImage->gameObject()->activeSelf());
    eng::Ref<eng::Texture> copy(screen->snapshotImage->texture());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), screen->GetRenderTexture());
    Frames(1);
    EXPECT_FALSE(screen->snapshotImage->gameObject()->activeSelf());
    EXPECT_EQ(screen->snapshotImage->texture(), nullptr);
    // One more frame lets the destruction of the copy take effect; the Ref then reads false.
    Frames(1);
    EXPECT_FALSE(copy);

    // Over a second: half-way the live picture is half faded in.
    screen->StartCoroutine(screen->CrossFadeRoutine(1.0f));
    EXPECT_FLOAT_EQ(screen->liveImage->color().a, 0.0f);
    // Frames step 1/60 s: 30 make half a second, and the tolerance of 0.02 leaves room for one
    // step of about 0.017. The 40 after them reach 70 frames, past the 60 that the fade needs.
    Frames(30);
    EXPECT_NEAR(screen->liveImage->color().a, 0.5f, 0.02f);
    Frames(40);
    EXPECT_FLOAT_EQ(screen->liveImage->color().a, 1.0f);
    EXPECT_FALSE(screen->snapshotImage->gameObject()->activeSelf());
}

}  // namespace
