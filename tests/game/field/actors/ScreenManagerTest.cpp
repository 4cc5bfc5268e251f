#include "game/field/actors/ScreenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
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
    const float layerHeights[] = {0.0f, 180.0f, 540.0f, 216.0f, 360.0f};
    for (int layer = 1; layer < ScreenManager::kLayerCount; ++layer) {
        EXPECT_FLOAT_EQ(screen.GetLayerSize(layer).y, layerHeights[layer]) << "layer " << layer;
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
    ScreenEffect::ShowClear();
    EXPECT_NEAR(Value(ids.contentLeft), c.horizontalLow, kTolerance);
}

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
    EXPECT_THROW(screen.SelectLayer(2, true), eng::NullReferenceException);
    EXPECT_THROW(screen.RebindCurrentLayer(), eng::NullReferenceException);
    EXPECT_EQ(screen.GetCurrentLayer(), 1);
    EXPECT_THROW(screen.GetLayerTexture(5), eng::IndexOutOfRangeException);
    EXPECT_THROW(screen.GetLayerSize(-1), eng::IndexOutOfRangeException);
}

TEST_F(ScreenManagerFixture, SelectingALayerBindsItsTextureAndPixelStep) {
    ScreenManager& screen = Attach();
    // Attaching binds only the full-resolution layer.
    EXPECT_EQ(material->GetTexture(ScreenEffect::Ids().secondTexture), screen.GetLayerTexture(0));
    EXPECT_EQ(Shown(), nullptr);

    // The battle layer steps at twice its divisor.
    const float steps[] = {6.0f, 1.0f, 3.0f, 0.6f, 2.0f};
    for (int layer = 0; layer < ScreenManager::kLayerCount; ++layer) {
        screen.SelectLayer(layer, false);
        EXPECT_EQ(screen.GetCurrentLayer(), layer);
        EXPECT_EQ(Shown(), screen.GetLayerTexture(layer)) << "layer " << layer;
        EXPECT_FLOAT_EQ(Value(ScreenEffect::Ids().pixelStep), steps[layer]) << "layer " << layer;
    }
    EXPECT_THROW(screen.SelectLayer(5, true), eng::IndexOutOfRangeException);
    EXPECT_EQ(screen.GetCurrentLayer(), 4);
}

TEST_F(ScreenManagerFixture, TheShownLayerIsBoundAgainOnlyWhenForcedOrLost) {
    ScreenManager& screen = Attach();
    screen.SelectLayer(2, false);
    int announcements = 0;
    ScreenEffect::AddSmoothingListener(this, [&announcements](bool) { ++announcements; });
    eng::RenderTexture* frozen = eng::RenderTexture::Create(8, 8, "Frozen");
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
    screen.SelectLayer(2, false);
    EXPECT_EQ(Shown(), screen.GetLayerTexture(2));
}

TEST_F(ScreenManagerFixture, TheNewlyShownLayerFollowsTheSmoothingOption) {
    ScreenManager& screen = Attach();
    ScreenEffect::SetSmoothing(true);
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

    material->SetFloat(left, -1.0f);
    screen.ApplyPendingView();
    EXPECT_NEAR(Value(left), 0.05f, kTolerance);
    EXPECT_FALSE(screen.GetView().saved.has_value());

    screen.SaveView();
    // The screen becomes 16:9: the whole reference width is visible.
    SetScreen(1920, 1080);
    EXPECT_FALSE(screen.RefreshIfScreenChanged());
    EXPECT_TRUE(screen.RefreshIfScreenChanged());
    EXPECT_NEAR(Value(left), 0.0f, kTolerance);
    screen.SaveView();  // something is set aside already: the first one stays
    ASSERT_TRUE(screen.GetView().saved.has_value());
    EXPECT_NEAR(screen.GetView().saved->minimum, 0.05f, kTolerance);

    screen.ApplyPendingView();
    EXPECT_NEAR(Value(left), 0.05f, kTolerance);
    EXPECT_NEAR(Value(right), 0.95f, kTolerance);
    EXPECT_FALSE(screen.GetView().saved.has_value());
    screen.ApplyPendingView();
    EXPECT_NEAR(Value(left), 0.05f, kTolerance);
}

TEST_F(ScreenManagerFixture, ARebuildKeepsTheShownLayerOnTheNewTextures) {
    ScreenManager& screen = Attach();
    screen.SelectLayer(4, false);
    eng::RenderTexture* before = screen.GetLayerTexture(4);
    SetScreen(2560, 1080);
    EXPECT_FALSE(screen.RefreshIfScreenChanged());
    EXPECT_NE(screen.GetLayerTexture(4), before);
    EXPECT_EQ(screen.GetCurrentLayer(), 4);
    EXPECT_EQ(Shown(), screen.GetLayerTexture(4));
    EXPECT_EQ(material->GetTexture(ScreenEffect::Ids().secondTexture), screen.GetLayerTexture(0));
    EXPECT_EQ(screen.GetLayerTexture(4)->width(), 840);
}

class ScreenCameraTest : public ScreenManagerFixture {
protected:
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
    EXPECT_TRUE(Active(2)) << "the UI camera is no display mode's";
}

TEST_F(ScreenCameraTest, ACameraIsPointedAtALayerOnlyWhenItDrawsElsewhere) {
    ScreenManager& screen = ScreenManager::Instance();
    eng::Camera* camera = cameras->cameras[0].get();
    EXPECT_EQ(screen.AssignLayerTexture(1, camera), nullptr);
    EXPECT_EQ(camera->targetTexture(), screen.GetLayerTexture(1));
    EXPECT_EQ(screen.AssignLayerTexture(1, camera), nullptr) << "already drawing into the layer";
    EXPECT_EQ(screen.AssignLayerTexture(2, camera), screen.GetLayerTexture(1));
    EXPECT_EQ(camera->targetTexture(), screen.GetLayerTexture(2));
    EXPECT_THROW(screen.AssignLayerTexture(2, nullptr), eng::NullReferenceException);
}

}  // namespace
