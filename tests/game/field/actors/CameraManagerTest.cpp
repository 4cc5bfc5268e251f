/*
 * Checks how CameraManager hands out its 27 cameras by fixed index, points them at the
 * ScreenManager's layer textures and drives the blink of entry 20. The base fixture fills the
 * camera list, and the derived one adds the material that layer rendering uses. Screen size is the
 * main input: a test sets it, then either runs frames or calls the manager directly, and reads the
 * result back from the cameras. The two routes differ, because textures replaced by a screen
 * change are destroyed only when the frame ends.
 */
#include "game/field/actors/CameraManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "game/core/ScreenEffect.h"
#include "game/core/curves/CurveError.h"
#include "game/field/actors/FieldCameraController.h"
#include "game/field/actors/ScreenManager.h"
#include "support/EngineTest.h"

namespace {

using game::CameraManager;

class CameraManagerTest : public EngineTest {
protected:
    // Cameras are added in order, so the list index, the number in the object's name and the
    // argument of Entry() agree.
    CameraManagerTest() {
        manager = eng::GameObject::Create("Cameras")->AddComponent<CameraManager>();
        for (int i = 0; i < 27; ++i)
            manager->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
    }
    eng::Camera* Entry(int index) { return manager->cameras[static_cast<std::size_t>(index)].get(); }

    CameraManager* manager = nullptr;
};

TEST_F(CameraManagerTest, FixedAccessorsReachTheirEntries) {
    EXPECT_EQ(manager->GetCamera02().get(), Entry(2));
    EXPECT_EQ(manager->GetCamera22().get(), Entry(22));
    // Layer cameras start at entry 16, so number 3 is entry 19. The pairs below start at 23, and
    // the flag adds 2: (1, true) is 23 + 1 + 2 = 26.
    EXPECT_EQ(manager->GetLayerCamera(3).get(), Entry(19));
    EXPECT_EQ(manager->GetPairedCamera(0, false).get(), Entry(23));
    EXPECT_EQ(manager->GetPairedCamera(1, false).get(), Entry(24));
    EXPECT_EQ(manager->GetPairedCamera(0, true).get(), Entry(25));
    EXPECT_EQ(manager->GetPairedCamera(1, true).get(), Entry(26));
    EXPECT_THROW(manager->GetCamera(27), eng::IndexOutOfRangeException);

    // Destroying the object leaves its slot in the list, so the later indices don't shift. The
    // accessor still returns, and it is the use of the dead camera that throws.
    eng::Object::DestroyImmediate(Entry(5)->gameObject());
    EXPECT_THROW(static_cast<void>(manager->GetCamera05()->depth), eng::NullReferenceException);
}

TEST_F(CameraManagerTest, TheOverlayCameraFitsTheScreenOrientation) {
    // The overlay keeps a width of 320 units in both orientations. The size is half the height, so
    // portrait needs 160 * 1920 / 1080 = 284.44 and landscape 160 * 1080 / 1920 = 90.
    eng::Screen::SetDisplay(1080, 1920, {});
    manager->FitOverlayCamera();
    EXPECT_FLOAT_EQ(Entry(1)->orthographicSize, 284.44446f);
    eng::Screen::SetDisplay(1920, 1080, {});
    manager->FitOverlayCamera();
    EXPECT_FLOAT_EQ(Entry(1)->orthographicSize, 90.0f);
}

}  // namespace

namespace {

class CameraRetargetTest : public CameraManagerTest {
protected:
    // Runs after the base constructor but before any frame, so the materials are in place when the
    // manager starts.
    CameraRetargetTest() {
        material = eng::Material::Create("ScreenImage");
        game::ScreenEffect::SetMaterial(material);
        game::ScreenManager::Instance().SetCompositeMaterial(material);
    }
    eng::Material* material = nullptr;
};

TEST_F(CameraRetargetTest, StartPointsEveryLayerCameraAtItsLayerAndShowsDisplayModeZero) {
    eng::Screen::SetDisplay(1920, 1080, {});
    game::ScreenManager& screen = game::ScreenManager::Instance();
    // The first frame starts the manager, which does the initial retargeting.
    Frames(1);
    for (const auto& [layer, entries] : CameraManager::LayerCameraTable())
        for (int entry : entries)
            EXPECT_EQ(Entry(entry)->targetTexture(), screen.GetLayerTexture(layer)) << "entry " << entry;
    EXPECT_EQ(screen.GetCurrentLayer(), 1);
    EXPECT_FALSE(Entry(10)->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Entry(1)->orthographicSize, 90.0f);
    // The initial setup does not count as a rebuild; the flag is for later screen changes.
    EXPECT_FALSE(manager->WereLayersRebuilt());
}

TEST_F(CameraRetargetTest, AScreenChangeRebuildsTheLayersForOneFrameAndDestroysEachOldTextureOnce) {
    eng::Screen::SetDisplay(1920, 1080, {});
    game::ScreenManager& screen = game::ScreenManager::Instance();
    Frames(1);
    // A Ref turns null once its object is destroyed, which a raw pointer could not show.
    eng::Ref<eng::RenderTexture> oldField = Entry(0)->targetTexture();
    // Entries 0 and 12 share one texture, so a rebuild meets it twice and must still destroy it
    // once.
    ASSERT_EQ(Entry(12)->targetTexture(), oldField.get());

    // An unchanged screen touches no camera.
    Entry(0)->set_targetTexture(nullptr);
    // Entry 0's target was cleared as a probe: any retargeting in this call would fill it again.
    manager->Update();
    EXPECT_FALSE(manager->WereLayersRebuilt());
    EXPECT_EQ(Entry(0)->targetTexture(), nullptr);
    // Put back so that the rebuild finds the old texture on both cameras.
    Entry(0)->set_targetTexture(oldField.get());

    eng::Screen::SetDisplay(1080, 1920, {});
    // Update is called by hand so that the checks below run inside the frame, before pending
    // destroys are carried out.
    manager->Update();
    EXPECT_TRUE(manager->WereLayersRebuilt());
    EXPECT_EQ(Entry(0)->targetTexture(), screen.GetLayerTexture(1));
    EXPECT_EQ(Entry(12)->targetTexture(), screen.GetLayerTexture(1));
    EXPECT_FLOAT_EQ(Entry(1)->orthographicSize, 284.44446f);
    EXPECT_TRUE(oldField) << "the destroy waits for the end of the frame";
    // Ends the frame, which destroys the old texture, and updates again with an unchanged screen,
    // which drops the flag.
    Frames(1);
    EXPECT_FALSE(oldField);
    EXPECT_FALSE(manager->WereLayersRebuilt()) << "only the frame of the rebuild says so";
    EXPECT_TRUE(console().entries().empty());
}

TEST_F(CameraRetargetTest, AMinimisedWindowKeepsTheLayersOfTheLastUsableSize) {
    eng::Screen::SetDisplay(1920, 1080, {});
    game::ScreenManager& screen = game::ScreenManager::Instance();
    Frames(1);
    eng::RenderTexture* field = screen.GetLayerTexture(1);
    // A size of 0 x 0 gives no usable layer size, so textures, targets and the reported screen
    // size must all stay as they were.
    eng::Screen::SetDisplay(0, 0, {});
    Frames(2);
    EXPECT_EQ(screen.GetLayerTexture(1), field);
    EXPECT_EQ(Entry(0)->targetTexture(), field);
    EXPECT_FLOAT_EQ(screen.GetScreenSize().x, 1920.0f);
    EXPECT_TRUE(console().entries().empty());
}

TEST_F(CameraRetargetTest, RetargetingOneLayerSkipsTheKeptCameraAndAnUnknownLayer) {
    eng::Screen::SetDisplay(1920, 1080, {});
    game::ScreenManager& screen = game::ScreenManager::Instance();
    // Gives the layers their textures without running a frame.
    manager->RetargetAllLayers();
    eng::RenderTexture* kept = eng::RenderTexture::Create(8, 8);
    eng::Ref<eng::RenderTexture> stray = eng::RenderTexture::Create(8, 8);
    Entry(0)->set_targetTexture(kept);
    Entry(12)->set_targetTexture(stray.get());
    // The second argument names the camera to leave alone. Entry 12 loses its stray texture here
    // and now, with no wait for the end of the frame.
    manager->RetargetLayer(1, Entry(0));
    EXPECT_EQ(Entry(0)->targetTexture(), kept);
    EXPECT_EQ(Entry(12)->targetTexture(), screen.GetLayerTexture(1));
    EXPECT_FALSE(stray) << "destroyed at once";
    // Passes if the call returns without throwing.
    manager->RetargetLayer(9, nullptr);
}

}  // namespace

namespace {

TEST_F(CameraManagerTest, TheFieldCameraBlinksEntry20BetweenItsColoursUntilItsKeysAreSpent) {
    // Raised so that the long frames below, of 0.5 and 1 second, are not cut short by the limit on
    // delta time.
    eng::Time::set_maximumDeltaTime(10.0f);
    game::FieldCameraController* blink = manager->GetFieldCameraController();
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(manager->GetFieldCameraController(), blink) << "made once, on the manager's object";
    blink->backgroundA = eng::Color{0.0f, 0.0f, 0.0f, 1.0f};
    blink->backgroundB = eng::Color{1.0f, 0.5f, 0.0f, 1.0f};
    const int blinkId = eng::Shader::PropertyToID(game::FieldCameraController::kBlinkProperty);

    // Keys are pairs of time and value. The rejected pattern leaves the controller not blinking.
    EXPECT_THROW(blink->StartBlinkPattern({{0.5, 1.0}, {1.0, 0.0}}), game::CurveError)
        << "the first key must be at time 0";
    EXPECT_FALSE(blink->IsBlinking());

    // The value blends from backgroundA at 0 to backgroundB at 1. The key at time 0 is applied at
    // once, before any frame runs.
    blink->StartBlinkPattern({{0.0, 0.0}, {1.0, 1.0}, {2.0, 0.5}});
    EXPECT_TRUE(blink->IsBlinking());
    EXPECT_EQ(Entry(20)->backgroundColor, blink->backgroundA);
    // At 0.5 s the curve gives 0.5, so green is half of 0.5 = 0.25. The same value goes to the
    // global shader property.
    host.SetNextFrameDuration(0.5);
    Frames(1);
    EXPECT_EQ(Entry(20)->backgroundColor, (eng::Color{0.5f, 0.25f, 0.0f, 1.0f}));
    EXPECT_EQ(eng::Shader::GetGlobalFloat(blinkId), 0.5f);
    EXPECT_EQ(Entry(19)->backgroundColor, Entry(18)->backgroundColor) << "only entry 20 blinks";
    // Now at 1.5 s, half-way from 1.0 down to 0.5: the value is 0.75 and green is 0.375.
    host.SetNextFrameDuration(1.0);
    Frames(1);
    EXPECT_EQ(Entry(20)->backgroundColor, (eng::Color{0.75f, 0.375f, 0.0f, 1.0f}));
    // At 2.5 s the time is past the last key at 2 s, so the blink ends and holds that key's 0.5.
    host.SetNextFrameDuration(1.0);
    Frames(1);
    EXPECT_FALSE(blink->IsBlinking()) << "its keys are spent";
    EXPECT_EQ(Entry(20)->backgroundColor, (eng::Color{0.5f, 0.25f, 0.0f, 1.0f})) << "the last key stays";
}

}  // namespace
