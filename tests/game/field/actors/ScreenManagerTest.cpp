/*
 * Checks how the screen manager turns a window size into layer textures, visible ranges and camera
 * targets, and how it shows, captures and restores those layers. The tests set a display size, act
 * on the manager and read the outcome from the screen material, the layer textures and the
 * cameras. The fixtures build on one another: the first attaches the material, the next adds a
 * list of cameras, and the last points those cameras at their layers. Order matters there, since
 * the size has to be set before the material is attached and the cameras are retargeted.
 */
#include "game/field/actors/ScreenManager.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/core/ScreenEffect.h"
#include "game/field/actors/CameraManager.h"
#include "support/EngineTest.h"

namespace {

using game::ScreenEffect;
using game::ScreenManager;

// A screen of the given size with the screen material attached the way the full-screen image attaches it.
class ScreenManagerFixture : public EngineTest {
protected:
    void SetScreen(int width, int height) { eng::Screen::SetDisplay(width, height, {}); }
    // The effect and the manager get the same material, so what either of them writes can be read
    // back through Value and Shown. Tests that skip this call run the manager without a composite
    // material.
    ScreenManager& Attach() {
        material = eng::Material::Create("ScreenImage");
        ScreenEffect::SetMaterial(material);
        ScreenManager& screen = ScreenManager::Instance();
        screen.SetCompositeMaterial(material);
        return screen;
    }
    float Value(int id) const { return material->GetFloat(id); }
    eng::Texture* Shown() const { return material->GetTexture(ScreenEffect::Ids().mainTexture); }

    eng::Material* material = nullptr;
};

// One window size and what it should lead to. The low and high pairs are fractions from 0 to 1:
// the view pair is the visible part of the reference picture's width, while the horizontal and
// vertical pairs are the part of the window the picture fills. The effective height differs from
// the height only for a narrow screen.
struct ScreenCase {
    int width, height;
    float effectiveHeight;
    bool narrow;
    float aspectX, aspectY;
    float layer1Width;
    float viewLow, viewHigh;
    float horizontalLow, horizontalHigh;
    float verticalLow, verticalHigh;
};

// GoogleTest finds this by argument lookup and uses it to name the failing case, so it has to stay
// in the namespace of ScreenCase.
void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height;
}

class ScreenGeometryTest : public ScreenManagerFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenGeometryTest, ChoosesTheReferenceAspectLayersAndVisibleRanges) {
    const ScreenCase& c = GetParam();
    SetScreen(c.width, c.height);
    ScreenManager& screen = Attach();
    const game::ScreenEffect::PropertyIds& ids = ScreenEffect::Ids();

    EXPECT_FLOAT_EQ(screen.GetScreenSize().x, static_cast<float>(c.width));
    EXPECT_FLOAT_EQ(screen.GetScreenSize().y, c.effectiveHeight);
    EXPECT_EQ(screen.IsNarrow(), c.narrow);
    EXPECT_EQ(screen.GetReferenceAspectSize().x, c.aspectX);
    EXPECT_EQ(screen.GetReferenceAspectSize().y, c.aspectY);

    // Layer 0 keeps the real screen size; the others divide the 1080-pixel reference height.
    EXPECT_EQ(screen.GetLayerTexture(0)->width(), c.width);
    EXPECT_EQ(screen.GetLayerTexture(0)->height(), c.height);
    EXPECT_FLOAT_EQ(screen.GetLayerSize(1).x, c.layer1Width);
    EXPECT_FLOAT_EQ(screen.GetLayerSize(1).y, 180.0f);
    EXPECT_EQ(screen.GetLayerTexture(1)->width(), static_cast<int>(c.layer1Width));
    // Entry 0 is a filler, as the loop starts at layer 1. The others are 1080 divided by 6, 2, 5
    // and 3.
    const float layerHeights[] = {0.0f, 180.0f, 540.0f, 216.0f, 360.0f};
    for (int layer = 1; layer < ScreenManager::kLayerCount; ++layer) {
        EXPECT_FLOAT_EQ(screen.GetLayerSize(layer).y, layerHeights[layer]) << "layer " << layer;
        // The width follows from the layer height and the reference aspect: at 21:9, layer 1 is
        // 180 x 21 / 9 = 420 wide.
        EXPECT_FLOAT_EQ(screen.GetLayerSize(layer).x, layerHeights[layer] * c.aspectX / c.aspectY)
            << "layer " << layer;
        EXPECT_EQ(screen.GetLayerScale(layer), 1.0f);
    }

    // Ranges are computed in single precision.
    constexpr float kTolerance = 1e-6f;
    EXPECT_NEAR(Value(ids.contentLeft), c.viewLow, kTolerance);
    EXPECT_NEAR(Value(ids.contentRight), c.viewHigh, kTolerance);
    EXPECT_NEAR(Value(ids.areaLeft), c.horizontalLow, kTolerance);
    EXPECT_NEAR(Value(ids.areaRight), c.horizontalHigh, kTolerance);
    EXPECT_NEAR(Value(ids.areaLow), c.verticalLow, kTolerance);
    EXPECT_NEAR(Value(ids.areaHigh), c.verticalHigh, kTolerance);
    // The side bars are what the horizontal range leaves out, and what the clear preset keeps free.
    EXPECT_NEAR(screen.GetPillarboxFraction(), c.horizontalLow, kTolerance);
    // This preset overwrites the content range, so it has to come after the view checks above. At
    // 1920 x 1200 the left edge goes from 0.05 to 0, and at 2560 x 1080 from 0 to 0.0078125.
    ScreenEffect::ShowClear();
    EXPECT_NEAR(Value(ids.contentLeft), c.horizontalLow, kTolerance);
}

// The fractions can be worked out by hand. A view window: 1920 / 2133.33 is 0.9, so 0.05 is hidden
// at either end. Side bars: (2560 - 2520) / 2 / 2560 is 0.0078125. Bars above and below: 1280 x 9
// / 16 is 720, and (1024 - 720) / 2 / 1024 is 0.1484375.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenGeometryTest,
    ::testing::Values(
        ScreenCase{1920, 1080, 1080.0f, false, 16, 9, 320, 0, 1, 0, 1, 0, 1},
        ScreenCase{1280, 720, 720.0f, false, 16, 9, 320, 0, 1, 0, 1, 0, 1},
        // 4:3 is not narrower than 4:3.
        ScreenCase{1600, 1200, 1200.0f, false, 4, 3, 240, 0, 1, 0, 1, 0, 1},
        // 16:10 takes 16:9, whose reference width (2133.33) is wider than the screen: a view window.
        ScreenCase{1920, 1200, 1200.0f, false, 16, 9, 320, 0.05f, 0.95f, 0, 1, 0, 1},
        // Wider than 21:9 keeps 21:9 (reference width 2520): side bars.
        ScreenCase{2560, 1080, 1080.0f, false, 21, 9, 420, 0, 1, 0.0078125f, 0.9921875f, 0, 1},
        // Narrower than 4:3: counted as 16:9 of its width, with bars above and below.
        ScreenCase{1280, 1024, 720.0f, true, 16, 9, 320, 0, 1, 0, 1, 0.1484375f, 0.8515625f},
        ScreenCase{1080, 1920, 607.5f, true, 16, 9, 320, 0, 1, 0, 1, 0.5f - 81.0f / 512,
                   0.5f + 81.0f / 512}));

TEST_F(ScreenManagerFixture, SelectingALayerNeedsTheCompositeMaterial) {
    ScreenManager& screen = ScreenManager::Instance();
    EXPECT_EQ(screen.GetCurrentLayer(), 1);
    // A refused selection must leave the current layer at 1, as the check after these two calls
    // shows.
    EXPECT_THROW(screen.SelectLayer(2, true), eng::NullReferenceException);
    EXPECT_THROW(screen.RebindCurrentLayer(), eng::NullReferenceException);
    EXPECT_EQ(screen.GetCurrentLayer(), 1);
    // Valid layer indexes run from 0 to 4, so 5 and -1 are the nearest values on either side.
    EXPECT_THROW(screen.GetLayerTexture(5), eng::IndexOutOfRangeException);
    EXPECT_THROW(screen.GetLayerSize(-1), eng::IndexOutOfRangeException);
}

TEST_F(ScreenManagerFixture, SelectingALayerBindsItsTextureAndPixelStep) {
    ScreenManager& screen = Attach();
    // Attaching binds only the full-resolution layer.
    EXPECT_EQ(material->GetTexture(ScreenEffect::Ids().secondTexture), screen.GetLayerTexture(0));
    // Layer 1 counts as current from the start, yet nothing is bound to the main slot until a
    // layer is selected.
    EXPECT_EQ(Shown(), nullptr);

    // The battle layer steps at twice its divisor.
    const float steps[] = {6.0f, 1.0f, 3.0f, 0.6f, 2.0f};
    for (int layer = 0; layer < ScreenManager::kLayerCount; ++layer) {
        screen.SelectLayer(layer, false);
        EXPECT_EQ(screen.GetCurrentLayer(), layer);
        EXPECT_EQ(Shown(), screen.GetLayerTexture(layer)) << "layer " << layer;
        EXPECT_FLOAT_EQ(Value(ScreenEffect::Ids().pixelStep), steps[layer]) << "layer " << layer;
    }
    // Forcing does not get round the range check, and the layer from the loop's last round stays
    // current.
    EXPECT_THROW(screen.SelectLayer(5, true), eng::IndexOutOfRangeException);
    EXPECT_EQ(screen.GetCurrentLayer(), 4);
}

TEST_F(ScreenManagerFixture, TheShownLayerIsBoundAgainOnlyWhenForcedOrLost) {
    ScreenManager& screen = Attach();
    screen.SelectLayer(2, false);
    int announcements = 0;
    ScreenEffect::AddSmoothingListener(this, [&announcements](bool) { ++announcements; });
    eng::RenderTexture* frozen = eng::RenderTexture::Create(8, 8, "Frozen");
    // The texture is swapped on the material directly, so the manager still takes layer 2 as the
    // shown one. The step of -1 set below is a value no layer has, which makes any rewrite
    // visible.
    material->SetTexture(ScreenEffect::Ids().mainTexture, frozen);
    const int step = ScreenEffect::Ids().pixelStep;
    material->SetFloat(step, -1.0f);

    screen.SelectLayer(2, false);
    EXPECT_EQ(Shown(), frozen) << "the shown layer, not forced: nothing changes";
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(Value(step), -1.0f);

    screen.RebindCurrentLayer();
    EXPECT_EQ(Shown(), screen.GetLayerTexture(2));
    EXPECT_EQ(announcements, 1) << "the smoothing option is applied again";
    EXPECT_FLOAT_EQ(Value(step), 3.0f) << "and the layer's pixel step";

    // A bound texture that was destroyed counts as lost.
    material->SetTexture(ScreenEffect::Ids().mainTexture, frozen);
    eng::Object::DestroyImmediate(frozen);
    // The same unforced call left the frozen texture in place earlier; now that nothing live is
    // bound, it has to bind the layer again.
    screen.SelectLayer(2, false);
    EXPECT_EQ(Shown(), screen.GetLayerTexture(2));
}

TEST_F(ScreenManagerFixture, TheNewlyShownLayerFollowsTheSmoothingOption) {
    ScreenManager& screen = Attach();
    ScreenEffect::SetSmoothing(true);
    // Switching smoothing on does not reach a layer that is not shown. The filter is checked
    // before the selection so that the change to bilinear can only come from selecting the layer.
    ASSERT_EQ(screen.GetLayerTexture(3)->filterMode, eng::FilterMode::Point);
    screen.SelectLayer(3, false);
    EXPECT_EQ(screen.GetLayerTexture(3)->filterMode, eng::FilterMode::Bilinear);
}

TEST_F(ScreenManagerFixture, APendingViewComesBackOnceAndWithoutOneTheCurrentViewIsSentAgain) {
    constexpr float kTolerance = 1e-6f;
    SetScreen(1920, 1200);
    ScreenManager& screen = Attach();
    const int left = ScreenEffect::Ids().contentLeft;
    const int right = ScreenEffect::Ids().contentRight;

    // The marker value shows that the view is really sent again, since with nothing saved the
    // range itself would not change.
    material->SetFloat(left, -1.0f);
    screen.ApplyPendingView();
    EXPECT_NEAR(Value(left), 0.05f, kTolerance);
    EXPECT_FALSE(screen.GetView().saved.has_value());

    screen.SaveView();
    // The screen becomes 16:9: the whole reference width is visible.
    SetScreen(1920, 1080);
    // The result reads the other way from what the name suggests: false means the size had changed
    // and the layers were rebuilt, true means there was nothing to do.
    EXPECT_FALSE(screen.RefreshIfScreenChanged());
    EXPECT_TRUE(screen.RefreshIfScreenChanged());
    EXPECT_NEAR(Value(left), 0.0f, kTolerance);
    screen.SaveView();  // something is set aside already: the first one stays
    ASSERT_TRUE(screen.GetView().saved.has_value());
    EXPECT_NEAR(screen.GetView().saved->minimum, 0.05f, kTolerance);

    // The saved range wins over the one worked out for the new 16:9 screen, and applying it uses
    // it up.
    screen.ApplyPendingView();
    EXPECT_NEAR(Value(left), 0.05f, kTolerance);
    EXPECT_NEAR(Value(right), 0.95f, kTolerance);
    EXPECT_FALSE(screen.GetView().saved.has_value());
    // With nothing saved any more the current view is sent, and that is now the restored one, so
    // the left edge stays at 0.05 and does not fall back to 0.
    screen.ApplyPendingView();
    EXPECT_NEAR(Value(left), 0.05f, kTolerance);
}

TEST_F(ScreenManagerFixture, ARebuildKeepsTheShownLayerOnTheNewTextures) {
    ScreenManager& screen = Attach();
    screen.SelectLayer(4, false);
    // Kept for comparing addresses only; the rebuild replaces this texture, so it must not be used
    // afterwards.
    eng::RenderTexture* before = screen.GetLayerTexture(4);
    SetScreen(2560, 1080);
    EXPECT_FALSE(screen.RefreshIfScreenChanged());
    EXPECT_NE(screen.GetLayerTexture(4), before);
    EXPECT_EQ(screen.GetCurrentLayer(), 4);
    EXPECT_EQ(Shown(), screen.GetLayerTexture(4));
    EXPECT_EQ(material->GetTexture(ScreenEffect::Ids().secondTexture), screen.GetLayerTexture(0));
    // Layer 4 is 360 high, and 360 x 21 / 9 is 840.
    EXPECT_EQ(screen.GetLayerTexture(4)->width(), 840);
}

class ScreenCameraTest : public ScreenManagerFixture {
protected:
    // Makes entries 0 to 26. The tests address cameras by their place in this list, so the order
    // in which they are added matters.
    ScreenCameraTest() {
        cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
    }
    bool Active(int entry) const {
        return cameras->cameras[static_cast<std::size_t>(entry)]->gameObject()->activeSelf();
    }
    game::CameraManager* cameras = nullptr;
};

TEST_F(ScreenCameraTest, DisplayModesChooseTheLayerAndTheCameras) {
    struct ModeCase {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*apply)(ScreenManager&);
        int layer;
        std::vector<int> active;
        std::vector<int> inactive;
    };
    const std::vector<ModeCase> cases{
        {"mode 0",
         [](ScreenManager& s) { s.SetDisplayMode(false, false); },
         1,
         {0, 12},
         {10, 11, 4, 5, 6, 7, 8, 9}},
        {"mode 1",
         [](ScreenManager& s) { s.SetDisplayMode(true, false); },
         2,
         {0, 10, 11},
         {12, 4, 5, 6, 7, 8, 9}},
        {"default",
         [](ScreenManager& s) { s.SetDisplayModeDefault(); },
         3,
         {4, 5, 6, 7, 8, 9},
         {0, 12, 10, 11}},
    };
    ScreenManager& screen = Attach();
    for (const ModeCase& c : cases) {
        // Every camera the mode decides starts the other way round.
        for (int entry : c.active)
            cameras->cameras[static_cast<std::size_t>(entry)]->gameObject()->SetActive(false);
        for (int entry : c.inactive)
            cameras->cameras[static_cast<std::size_t>(entry)]->gameObject()->SetActive(true);
        c.apply(screen);
        EXPECT_EQ(screen.GetCurrentLayer(), c.layer) << c.name;
        EXPECT_EQ(Shown(), screen.GetLayerTexture(c.layer)) << c.name;
        for (int entry : c.active)
            EXPECT_TRUE(Active(entry)) << c.name << ", entry " << entry;
        for (int entry : c.inactive)
            EXPECT_FALSE(Active(entry)) << c.name << ", entry " << entry;
    }
    // Entry 2 is in none of the lists above, so it has to come through all three modes still
    // switched on.
    EXPECT_TRUE(Active(2)) << "the UI camera is no display mode's";
}

TEST_F(ScreenCameraTest, ACameraIsPointedAtALayerOnlyWhenItDrawsElsewhere) {
    ScreenManager& screen = ScreenManager::Instance();
    eng::Camera* camera = cameras->cameras[0].get();
    // The call returns the texture it replaced. Null therefore has two meanings: the camera had no
    // target before, as here, or it already drew into this layer and nothing changed, as in the
    // second call.
    EXPECT_EQ(screen.AssignLayerTexture(1, camera), nullptr);
    EXPECT_EQ(camera->targetTexture(), screen.GetLayerTexture(1));
    EXPECT_EQ(screen.AssignLayerTexture(1, camera), nullptr) << "already drawing into the layer";
    EXPECT_EQ(screen.AssignLayerTexture(2, camera), screen.GetLayerTexture(1));
    EXPECT_EQ(camera->targetTexture(), screen.GetLayerTexture(2));
    EXPECT_THROW(screen.AssignLayerTexture(2, nullptr), eng::NullReferenceException);
}

}  // namespace

namespace {

// The layer cameras pointed at their layers and the field's main camera sized to layer 1, as start-up leaves
// them.
class ScreenLayerCameraTest : public ScreenCameraTest {
protected:
    // The cameras are retargeted after the layers have their size, so they draw into the current
    // textures. An orthographic size of 90 is half of layer 1's 180 pixels, one world unit per
    // pixel.
    ScreenManager& Start(int width, int height) {
        SetScreen(width, height);
        ScreenManager& screen = Attach();
        cameras->RetargetAllLayers();
        Entry(0)->orthographicSize = 90.0f;
        return screen;
    }
    eng::Camera* Entry(int entry) { return cameras->cameras[static_cast<std::size_t>(entry)].get(); }
    // A new window size, taken the way the camera manager takes it each frame.
    void Resize(int width, int height) {
        SetScreen(width, height);
        cameras->Update();
        ASSERT_TRUE(cameras->WereLayersRebuilt());
    }
};

TEST_F(ScreenLayerCameraTest, TheLayerZoomIsAWholeRatioOfTheReferenceAndMovesEveryLayerCamera) {
    struct ZoomCase {
        float scale;
        float ortho;
        int textureHeight;
    };
    // A height has to divide 1080 or be a multiple of it, and sizes in between go up to the next
    // such height. Scale 1.5 gives 270, a quarter of 1080. Scale 4 would give 720, which does not
    // divide 1080, so it becomes 1080; scale 7 would give 1260 and becomes 2160. The orthographic
    // size is half the height throughout.
    const ZoomCase cases[] = {{1.0f, 90.0f, 180},
                              {1.5f, 135.0f, 270},
                              {2.0f, 180.0f, 360},
                              {4.0f, 540.0f, 1080},
                              {7.0f, 1080.0f, 2160}};
    ScreenManager& screen = Start(1920, 1080);
    eng::Camera* main = Entry(0);
    // Each scale in turn, from the one before.
    for (const ZoomCase& c : cases) {
        // This reference turns false once its texture is destroyed, which is how the end of the
        // loop tells whether the old texture was released.
        const eng::Ref<eng::RenderTexture> before = main->targetTexture();
        const eng::FilterMode filter = before->filterMode;
        const std::string name = before->name();
        eng::RenderTexture* handed = nullptr;
        screen.SetLayerScale(1, main, c.scale, [&](eng::RenderTexture* texture) { handed = texture; });

        EXPECT_EQ(main->orthographicSize, c.ortho) << "scale " << c.scale;
        // The scale is stored as asked for, even where the texture is larger: scale 4 reads back
        // as 4 although the height grew sixfold.
        EXPECT_EQ(screen.GetLayerScale(1), c.scale);
        eng::RenderTexture* now = main->targetTexture();
        EXPECT_EQ(handed, now) << "the callback gets the texture in every case";
        EXPECT_EQ(now->height(), c.textureHeight) << "scale " << c.scale;
        EXPECT_EQ(now->width(), c.textureHeight * 16 / 9) << "scale " << c.scale;
        EXPECT_EQ(screen.GetLayerTexture(1), now);
        EXPECT_EQ(Entry(12)->targetTexture(), now) << "the layer's other camera follows";
        EXPECT_EQ(now->filterMode, filter);
        EXPECT_EQ(now->name(), name);
        if (c.scale == 1.0f) {
            EXPECT_EQ(now, before.get()) << "no change leaves the texture alone";
        }
        // The replaced texture goes away only when a frame has passed, so its release cannot be
        // checked before this.
        Frames(1);
        EXPECT_EQ(static_cast<bool>(before), c.scale == 1.0f) << "scale " << c.scale;
    }
    EXPECT_TRUE(console().entries().empty());
}

TEST_F(ScreenLayerCameraTest, AScaleOfZeroOrBelowIsRefusedBeforeAnythingIsStored) {
    ScreenManager& screen = Start(1920, 1080);
    // Starting from scale 2 instead of the default shows that a refused call keeps the earlier
    // state and does not fall back to scale 1.
    screen.SetLayerScale(1, Entry(0), 2.0f);
    eng::RenderTexture* texture = Entry(0)->targetTexture();
    for (float bad : {0.0f, -1.5f}) {
        // Caught by hand because the message is checked too: it has to name the refused value.
        try {
            screen.SetLayerScale(1, Entry(0), bad);
            ADD_FAILURE() << "scale " << bad << " was taken";
        } catch (const eng::ArgumentException& e) {
            EXPECT_NE(std::string(e.what()).find(fmt::format("{}", bad)), std::string::npos) << e.what();
        }
        EXPECT_EQ(screen.GetLayerScale(1), 2.0f);
        EXPECT_EQ(Entry(0)->targetTexture(), texture);
        EXPECT_EQ(Entry(0)->orthographicSize, 180.0f);
    }
    EXPECT_THROW(screen.SetLayerScale(1, nullptr, 1.0f), eng::NullReferenceException);
}

TEST_F(ScreenLayerCameraTest, TheCaptureIsASixteenByNinePictureAtTheFieldLayersResolution) {
    ScreenManager& screen = Start(1920, 1080);
    screen.SetDisplayMode(false, false);
    screen.GetLayerTexture(1)->FillColor(eng::Color::red());
    // One blue pixel in the corner gives away any shift of the copied area, which an evenly filled
    // layer would hide.
    screen.GetLayerTexture(1)->SetPixel(0, 0, eng::Color::blue());
    // The capture must put the active render texture back, so one of the test's own is made active
    // first.
    eng::RenderTexture* activeBefore = eng::RenderTexture::Create(4, 4);
    eng::RenderTexture::set_active(activeBefore);

    eng::Texture2D* field = screen.CaptureScreen();
    EXPECT_EQ(field->width(), 320);
    EXPECT_EQ(field->height(), 180);
    EXPECT_EQ(field->GetPixel(0, 0), eng::Color::blue()) << "the focus is well inside: x0 is 0";
    EXPECT_EQ(field->GetPixel(319, 179), eng::Color::red());
    EXPECT_EQ(eng::RenderTexture::active(), activeBefore);

    screen.SetDisplayModeDefault();
    screen.GetLayerTexture(3)->FillColor(eng::Color::green());
    eng::Texture2D* battle = screen.CaptureScreen();
    // Layer 3 is 216 high, so a 16:9 picture of it is 216 x 16 / 9 = 384 wide.
    EXPECT_EQ(battle->width(), 384);
    EXPECT_EQ(battle->height(), 216);
    EXPECT_EQ(battle->GetPixel(383, 215), eng::Color::green());

    // A 4:3 layer is narrower than the picture: it goes to the right and the columns left of it stay clear.
    Resize(1600, 1200);
    screen.SetDisplayMode(false, false);
    // The resize replaced the layer textures, so the layer is fetched and filled anew. It is now
    // 240 wide in a 320-wide picture, which leaves columns 0 to 79 clear and starts the copy at
    // column 80.
    screen.GetLayerTexture(1)->FillColor(eng::Color::red());
    eng::Texture2D* narrow = screen.CaptureScreen();
    EXPECT_EQ(narrow->width(), 320);
    EXPECT_EQ(narrow->GetPixel(0, 0), eng::Color::clear());
    EXPECT_EQ(narrow->GetPixel(79, 0), eng::Color::clear());
    EXPECT_EQ(narrow->GetPixel(80, 0), eng::Color::red());
}

TEST_F(ScreenLayerCameraTest, LayerPositionsLeaveTheSideBarsOutAndComeBack) {
    // 2560 x 1080 shows a 2520-wide 21:9 picture between two 20-pixel bars; layer 1 is 420 x 180.
    ScreenManager& screen = Start(2560, 1080);
    // The bar is taken off before scaling, and the result is held within the layer: 5 - 20 is
    // negative and becomes 0, while 2555 - 20 lies beyond 2520 and becomes 420.
    const eng::Vector2 onLeftBar = screen.ToLayerPosition({5.0f, 540.0f}, 1);
    EXPECT_FLOAT_EQ(onLeftBar.x, 0.0f);
    EXPECT_FLOAT_EQ(onLeftBar.y, 90.0f);
    EXPECT_FLOAT_EQ(screen.ToLayerPosition({2555.0f, 0.0f}, 1).x, 420.0f);
    // (1280 - 20) x 420 / 2520 is 210, and 270 x 180 / 1080 is 45. The way back scales up first
    // and then adds the 20-pixel bar again.
    const eng::Vector2 inside = screen.ToLayerPosition({1280.0f, 270.0f}, 1);
    EXPECT_FLOAT_EQ(inside.x, 210.0f);
    EXPECT_FLOAT_EQ(inside.y, 45.0f);
    const eng::Vector2 back = screen.LayerToScreenPosition(inside, 1);
    EXPECT_FLOAT_EQ(back.x, 1280.0f);
    EXPECT_FLOAT_EQ(back.y, 270.0f);
    EXPECT_FLOAT_EQ(ScreenManager::ScreenToReference(7.0f, 100.0f, 100.0f), 7.0f);
}

TEST_F(ScreenLayerCameraTest, TheViewWindowFollowsTheFocusOnlyWhenItIsNarrowerThanThePicture) {
    // 1920 x 1200 sees 0.05 to 0.95 of the 16:9 picture.
    ScreenManager& screen = Start(1920, 1200);
    const game::ScreenEffect::PropertyIds& ids = ScreenEffect::Ids();
    screen.SetFocusX(0.0f);
    EXPECT_FLOAT_EQ(screen.GetView().current.offset, 0.0f);
    // 150 units right of the camera is 310 of 320 pixels: the window moves right until 32 pixels are left.
    screen.SetFocusX(150.0f);
    // The shift cannot exceed the 0.05 hidden at either end: 0.95 + 0.05 brings the right edge to
    // 1, the end of the picture. A focus of -150 meets the same limit on the left.
    EXPECT_NEAR(screen.GetView().current.offset, 0.05f, 1e-6f);
    EXPECT_NEAR(Value(ids.contentLeft), 0.1f, 1e-6f);
    EXPECT_NEAR(Value(ids.contentRight), 1.0f, 1e-6f);
    screen.SetFocusX(-150.0f);
    EXPECT_NEAR(screen.GetView().current.offset, -0.05f, 1e-6f);

    Resize(1920, 1080);
    screen.SetFocusX(150.0f);
    EXPECT_EQ(screen.GetView().current.offset, 0.0f) << "the whole picture is visible";
    // The focus is stored even though it moves nothing at this size.
    EXPECT_FLOAT_EQ(screen.GetView().focusX, 150.0f);
}

TEST_F(ScreenLayerCameraTest, AFrozenFrameTakesTheShownLayersPlaceUntilTheLayerIsBoundAgain) {
    ScreenManager& screen = Start(1920, 1080);
    screen.SetDisplayMode(false, false);
    ScreenEffect::SetSmoothing(true);
    // The frame has the size of the window, not of the 320 x 180 layer on show. Entry 21 renders
    // it once and is left without a target, and the smoothing option set above has to come through
    // unchanged.
    eng::RenderTexture* frame = screen.CaptureFrozenFrame("Frozen");
    EXPECT_EQ(frame->width(), 1920);
    EXPECT_EQ(frame->height(), 1080);
    EXPECT_EQ(frame->name(), "Frozen");
    EXPECT_EQ(frame->filterMode, eng::FilterMode::Bilinear);
    EXPECT_EQ(Shown(), frame);
    EXPECT_EQ(Entry(21)->GetRenderCount(), 1);
    EXPECT_EQ(Entry(21)->targetTexture(), nullptr);
    EXPECT_TRUE(ScreenEffect::GetSmoothing());
    EXPECT_EQ(Value(ScreenEffect::Ids().blend), 1.0f);
    screen.RebindCurrentLayer();
    EXPECT_EQ(Shown(), screen.GetLayerTexture(1));

    screen.SetCompositeTextureTransform({2.0f, 1.0f}, {0.5f, 0.0f});
    EXPECT_EQ(material->GetTextureScale(ScreenEffect::Ids().mainTexture).x, 2.0f);
    EXPECT_EQ(material->GetTextureOffset(ScreenEffect::Ids().mainTexture).x, 0.5f);

    screen.GetLayerTexture(2)->FillColor(eng::Color::red());
    // Layer 2 is not the one on show here, so clearing works on a layer whether or not it is
    // bound.
    screen.ClearLayer(2);
    EXPECT_EQ(screen.GetLayerTexture(2)->GetPixel(3, 3), eng::Color::clear());
}

TEST_F(ScreenManagerFixture, TheBattleOverlayHolderIsMadeHiddenAndFollowsItsVisibility) {
    game::ScreenManager& screen = game::ScreenManager::Instance();
    // The holder is made on first request and kept, so a second request returns the same object.
    eng::GameObject* holder = screen.GetOverlayObject();
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(screen.GetOverlayObject(), holder) << "one holder";
    screen.SetOverlayVisible(true);
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(screen.IsOverlayVisible());
    eng::Object::DestroyImmediate(holder);
    // Visibility is remembered apart from the object: the holder made after the old one is
    // destroyed starts active, because the overlay was last set visible.
    eng::GameObject* again = screen.GetOverlayObject();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->activeSelf()) << "made again, as shown";
    screen.SetOverlayVisible(false);
    EXPECT_FALSE(again->activeSelf());
}

}  // namespace
