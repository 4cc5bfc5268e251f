#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/field/actors/FieldCameraSet.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "support/EngineTest.h"

namespace {

using game::PerspectiveFieldCamera;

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

}  // namespace
