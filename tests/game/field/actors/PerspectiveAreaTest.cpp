#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/core/DisposablePart.h"
#include "game/core/ScreenEffect.h"
#include "game/field/actors/FieldCameraSet.h"
#include "game/field/actors/FieldEffectRenderActor.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "support/EngineTest.h"

namespace {

using game::PerspectiveFieldCamera;

// A part of the camera that counts its releases.
class CountedPart final : public game::DisposablePart {
public:
    void Release() override { ++released; }
    int released = 0;
};

// A camera with two areas, each with its three 320 x 180 textures: "north" repeating, "south" clamped
// vertically; both have records without a margin or a backdrop.
class PerspectiveAreaTest : public EngineTest {
protected:
    PerspectiveAreaTest() {
        camera = eng::GameObject::Create("Perspective")->AddComponent<PerspectiveFieldCamera>();
        camera->Initialize(nullptr);
        north = MakeArea(false);
        south = MakeArea(true);
        camera->RegisterAssets("north", Triple(north));
        camera->RegisterAssets("south", Triple(south));
        camera->SetAreaRecords({{"north", 0, 0, 0, true, 0}, {"south", 0, 0, 0, true, 0}});
    }
    std::array<eng::Texture2D*, 3> MakeArea(bool clamped) {
        std::array<eng::Texture2D*, 3> textures{};
        for (auto& texture : textures) {
            texture = eng::Texture2D::Create(320, 180);
            if (clamped)
                texture->wrapModeV = eng::TextureWrapMode::Clamp;
        }
        return textures;
    }
    static game::FieldCameraSet::AssetTriple Triple(const std::array<eng::Texture2D*, 3>& textures) {
        return {eng::Ref<eng::Object>(textures[0]), eng::Ref<eng::Object>(textures[1]),
                eng::Ref<eng::Object>(textures[2])};
    }
    eng::Material* MapMaterial() { return camera->GetRig()->mapPlane->material(); }

    PerspectiveFieldCamera* camera = nullptr;
    std::array<eng::Texture2D*, 3> north{};
    std::array<eng::Texture2D*, 3> south{};
};

TEST_F(PerspectiveAreaTest, AnAreaPutsItsTexturesOnThePlanesAndItsFirstRegistrationWins) {
    camera->RegisterAssets("north", Triple(south));
    camera->SetTarget("north");
    EXPECT_EQ(MapMaterial()->GetTexture(PerspectiveFieldCamera::kMainTexture), north[0]);
    EXPECT_EQ(MapMaterial()->GetTexture(PerspectiveFieldCamera::kSecondTexture), north[1]);
    EXPECT_EQ(camera->GetOverlayA(), north[2]);

    // The alternate set: its own texture names, overlay B, and a wrap float of 0 for a clamped texture.
    camera->SelectArea("south", true);
    const std::string alternate =
        std::string(PerspectiveFieldCamera::kMainTexture) + PerspectiveFieldCamera::kAlternateSuffix;
    EXPECT_EQ(MapMaterial()->GetTexture(alternate), south[0]);
    EXPECT_EQ(MapMaterial()->GetFloat(alternate + PerspectiveFieldCamera::kWrapSuffix), 0.0f);
    EXPECT_EQ(camera->GetOverlayB(), south[2]);
    EXPECT_EQ(MapMaterial()->GetTexture(PerspectiveFieldCamera::kMainTexture), north[0]) << "normal set kept";

    try {
        camera->SetTarget("west");
        ADD_FAILURE() << "no area west";
    } catch (const eng::KeyNotFoundException& error) {
        EXPECT_NE(std::string(error.what()).find("'west'"), std::string::npos) << error.what();
    }
}

// Margin 0 over a 180-row texture: the plane shows all rows, the window moved by shift / 180.
TEST_F(PerspectiveAreaTest, TheFrameShowsTheMarginedRowsMovedByTheShift) {
    camera->SetTarget("north");
    const int main = eng::Shader::PropertyToID(PerspectiveFieldCamera::kMainTexture);
    for (float shift : {0.0f, 18.0f, -9.0f}) {
        camera->RefreshAreaFrame(shift);
        EXPECT_NEAR(MapMaterial()->GetTextureScale(main).y, 1.0f, 1e-6f);
        EXPECT_NEAR(MapMaterial()->GetTextureOffset(main).y, shift / 180.0f, 1e-6f) << shift;
    }
    camera->SetAreaRecords({{"north", 0, 0, 0, true, 30}});
    camera->RefreshAreaFrameFlat();
    EXPECT_NEAR(MapMaterial()->GetTextureScale(main).y, 240.0f / 180.0f, 1e-5f);
    EXPECT_EQ(camera->GetRig()->mapPlane->transform()->localScale().y, 240.0f * 6.0f);
}

TEST_F(PerspectiveAreaTest, AnAreaWithoutABackdropHidesTheBackdropPlane) {
    camera->ApplyTargetBounds("north");
    EXPECT_FALSE(camera->GetRig()->backdropPlane->gameObject()->activeSelf());
    EXPECT_EQ(camera->GetCurrentBackdrop(), nullptr);
    EXPECT_EQ(camera->GetRig()->backdropPlane->material()->GetTexture(PerspectiveFieldCamera::kMainTexture),
              nullptr);
    camera->ShowBackdropHolder(true);  // nothing to show
}

// The map plane turns with the view's roll only in an area that turns.
TEST_F(PerspectiveAreaTest, AnAreaThatDoesNotTurnKeepsThePlaneUpright) {
    camera->SetAreaRecords({{"north", 0, 0, 0, false, 0}, {"south", 0, 0, 0, true, 0}});
    camera->SetViewRoll(-30.0f, {0.0f, 0.0f});
    for (const auto& [area, turns] : {std::pair{"north", false}, std::pair{"south", true}}) {
        camera->SetTarget(area);
        camera->ApplyRollToPlane();
        const float rotation = MapMaterial()->GetFloat(PerspectiveFieldCamera::kRotationFloat);
        if (turns)
            EXPECT_GT(rotation, 0.0f) << area;
        else
            EXPECT_EQ(rotation, 0.0f) << area;
    }
}

// The configured filter mode reaches every area's main texture (not its other two).
TEST_F(PerspectiveAreaTest, RefreshingTheFilterModesReachesTheAreasMainTextures) {
    camera->RefreshFilterModes();
    EXPECT_EQ(north[0]->filterMode, eng::FilterMode::Point);
    EXPECT_EQ(south[0]->filterMode, eng::FilterMode::Point);
    EXPECT_EQ(north[1]->filterMode, eng::FilterMode::Bilinear) << "textures are bilinear until told";
    camera->SetOverlayFromSprite(south[2], true);
    EXPECT_EQ(camera->GetOverlayB(), south[2]);
    // A material value reaches the map plane.
    const int fade = eng::Shader::PropertyToID("_Fade");
    camera->SetValue(fade, 0.5f);
    EXPECT_EQ(MapMaterial()->GetFloat(fade), 0.5f);
}

// A backdrop holder's picture is the texture its effect renders into: the plane takes its size (5 units a
// pixel) and the area's offset; the camera lets the holder go with its areas.
TEST_F(PerspectiveAreaTest, ABackdropHolderShowsItsRenderedPictureOnTheBackdropPlane) {
    eng::GameObject* prefab = eng::GameObject::Create("Dunes");
    eng::GameObject* lens = eng::GameObject::Create("Lens");
    lens->transform()->SetParent(prefab->transform(), false);
    lens->AddComponent<eng::Camera>()->orthographicSize = 64.0f;
    auto* holder = eng::GameObject::Create("Backdrop")->AddComponent<game::FieldEffectRenderActor>();
    holder->materialTemplate = eng::Material::Create("Field/Effect", "Template");
    holder->Setup(*prefab, "north", 4, false, eng::TextureWrapMode::Clamp);
    camera->SetAreaRecords({{"north", 4, 32, 16, true, 0}});
    camera->RegisterBackdrop("north", holder);
    EXPECT_TRUE(camera->HasBackdrop("north"));
    camera->ApplyBackdrop("north");
    eng::Renderer* plane = camera->GetRig()->backdropPlane.get();
    EXPECT_TRUE(plane->gameObject()->activeSelf());
    EXPECT_EQ(camera->GetCurrentBackdrop(), holder);
    EXPECT_EQ(plane->transform()->localScale(), (eng::Vector3{640.0f, 640.0f, 1.0f}));
    const eng::Vector2 offset =
        plane->material()->GetTextureOffset(eng::Shader::PropertyToID(PerspectiveFieldCamera::kMainTexture));
    EXPECT_EQ(offset, (eng::Vector2{-32.0f / 128.0f, -16.0f / 128.0f}));

    const eng::Ref<game::FieldEffectRenderActor> held(holder);
    camera->Teardown();
    EXPECT_FALSE(camera->HasBackdrop("north"));
    Frames(1);
    EXPECT_FALSE(held) << "destroyed with the camera's areas";
}

// The colour fade runs from the normal set's colour to the alternate's (each its main texture's top-left
// pixel) over its length, on the rig camera's background and as the planes' fade float, and ends there.
TEST_F(PerspectiveAreaTest, TheColourFadeRunsFromTheNormalSetsColourToTheAlternates) {
    north[0]->SetPixel(0, 179, eng::Color{1.0f, 0.0f, 0.0f, 1.0f});
    south[0]->SetPixel(0, 179, eng::Color{0.0f, 0.0f, 1.0f, 1.0f});
    camera->SelectArea("north", false);
    camera->SelectArea("south", true);
    camera->StartColorFade({0.5f, nullptr});
    const eng::Camera* rigCamera = camera->GetRig()->camera.get();
    const int fade = eng::Shader::PropertyToID(PerspectiveFieldCamera::kFadeFloat);
    for (int i = 0; i < 15; ++i) {
        Frames(1);
        camera->Tick();
    }
    EXPECT_NEAR(rigCamera->backgroundColor.r, 0.5f, 1e-3f) << "half-way after a quarter second";
    EXPECT_NEAR(MapMaterial()->GetFloat(fade), 0.5f, 1e-3f);
    for (int i = 0; i < 16 && camera->IsColorFading(); ++i) {
        Frames(1);
        camera->Tick();
    }
    EXPECT_FALSE(camera->IsColorFading());
    EXPECT_EQ(rigCamera->backgroundColor.b, 1.0f);
    EXPECT_EQ(MapMaterial()->GetFloat(fade), 1.0f);

    // A stopped fade stays where it was.
    camera->StartColorFade({1.0f, [](float t) { return 1.0f - t; }});
    Frames(1);
    camera->Tick();
    camera->StopColorFade();
    const float held = MapMaterial()->GetFloat(fade);
    Frames(1);
    camera->Tick();
    EXPECT_EQ(MapMaterial()->GetFloat(fade), held);
}

// The screen's smoothing option reaches the areas' textures through the camera's named listener from its
// set-up on; the teardown removes that listener, drops the areas' overlays and releases and destroys the
// camera's disposable parts, leaving its other children.
TEST_F(PerspectiveAreaTest, TheSmoothingOptionReachesTheTexturesUntilTheTeardownWhichDropsTheCameraParts) {
    game::ScreenEffect::SetMaterial(eng::Material::Create("ScreenImage"));
    camera->RefreshFilterModes();
    ASSERT_EQ(north[0]->filterMode, eng::FilterMode::Point);
    game::ScreenEffect::SetSmoothing(true);
    EXPECT_EQ(north[0]->filterMode, eng::FilterMode::Bilinear) << "the option's change alone refreshes";
    EXPECT_EQ(south[0]->filterMode, eng::FilterMode::Bilinear);
    game::ScreenEffect::SetSmoothing(false);
    EXPECT_EQ(north[0]->filterMode, eng::FilterMode::Point);

    // A second set-up replaces the listener of the camera's name rather than adding one.
    camera->Initialize(nullptr);
    EXPECT_TRUE(game::ScreenEffect::HasNamedListener("Perspective"));

    CountedPart* part = eng::GameObject::Create("Part")->AddComponent<CountedPart>();
    camera->AttachToCamera(part);
    const eng::Ref<eng::GameObject> partObject(part->gameObject());
    eng::GameObject* plain = eng::GameObject::Create("Plain");
    plain->transform()->SetParent(camera->GetRig()->camera->transform(), false);
    camera->SetTarget("north");
    ASSERT_EQ(camera->GetOverlayA(), north[2]);
    camera->Teardown();
    EXPECT_EQ(camera->GetOverlayA(), nullptr) << "the areas' overlays go with them";
    EXPECT_EQ(part->released, 1);
    Frames(1);
    EXPECT_FALSE(partObject) << "the part's object is destroyed";
    EXPECT_TRUE(eng::Alive(plain)) << "a child without the part stays";
    EXPECT_EQ(plain->transform()->parent(), camera->GetRig()->camera->transform());
    EXPECT_FALSE(game::ScreenEffect::HasNamedListener("Perspective"));
    game::ScreenEffect::SetSmoothing(true);
    EXPECT_EQ(north[0]->filterMode, eng::FilterMode::Point) << "no longer heard";
}

}  // namespace
