#include "game/field/view/FieldThumbnail.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/core/ScreenEffect.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/system/storage/TextureUtil.h"
#include "support/EngineTest.h"

namespace {

using game::FieldThumbnail;
using game::ScreenManager;
using game::TextureUtil;

// A 16:9 screen with its layers, its cameras and the field camera at the field layer's height.
class FieldThumbnailTest : public EngineTest {
protected:
    FieldThumbnailTest() {
        eng::Screen::SetDisplay(1920, 1080, {});
        eng::Material* material = eng::Material::Create("ScreenImage");
        game::ScreenEffect::SetMaterial(material);
        ScreenManager::Instance().SetCompositeMaterial(material);
        auto* cameras = eng::GameObject::Create("Cameras")->AddComponent<game::CameraManager>();
        for (int i = 0; i < 27; ++i)
            cameras->cameras.emplace_back(
                eng::GameObject::Create("Camera" + std::to_string(i))->AddComponent<eng::Camera>());
        cameras->RetargetAllLayers();
        cameras->cameras[0]->orthographicSize = 90.0f;
    }
    // The stored text read back the way a slot row reads it (at most the thumbnail size).
    static std::unique_ptr<eng::Texture2D, void (*)(eng::Texture2D*)> Read(const std::string& text) {
        return {TextureUtil::FromBase64Png(text), [](eng::Texture2D* t) { eng::Object::Destroy(t); }};
    }
};

TEST_F(FieldThumbnailTest, EveryDisplayModeStoresAThumbnailTheSlotRowsCanShow) {
    ScreenManager& screen = ScreenManager::Instance();

    // The field layer is captured at the thumbnail size already: stored pixel for pixel.
    screen.SetDisplayMode(false, false);
    screen.GetLayerTexture(1)->FillColor(eng::Color::red());
    screen.GetLayerTexture(1)->SetPixel(0, 0, eng::Color::blue());
    auto field = Read(FieldThumbnail::Capture());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->width(), 320);
    EXPECT_EQ(field->height(), 180);
    EXPECT_EQ(field->GetPixel(0, 0), eng::Color::blue());
    EXPECT_EQ(field->GetPixel(1, 0), eng::Color::red());

    // The battle layer (shown after a battle, under the menus) is captured at 384 x 216: scaled down, its
    // left half red and its right half blue stay where they were.
    screen.SetDisplayModeDefault();
    eng::RenderTexture* battle = screen.GetLayerTexture(3);
    for (int y = 0; y < 216; ++y)
        for (int x = 0; x < 384; ++x)
            battle->SetPixel(x, y, x < 192 ? eng::Color::red() : eng::Color::blue());
    auto scaled = Read(FieldThumbnail::Capture());
    ASSERT_NE(scaled, nullptr) << "a 384 x 216 thumbnail is refused by the rows";
    EXPECT_EQ(scaled->width(), 320);
    EXPECT_EQ(scaled->height(), 180);
    EXPECT_EQ(scaled->GetPixel(0, 0), eng::Color::red());
    EXPECT_EQ(scaled->GetPixel(159, 90), eng::Color::red());
    EXPECT_EQ(scaled->GetPixel(160, 90), eng::Color::blue());
    EXPECT_EQ(scaled->GetPixel(319, 179), eng::Color::blue());
}

TEST_F(FieldThumbnailTest, ScalingAveragesTheSourcePixelsEachTargetPixelCovers) {
    eng::Texture2D* picture = eng::Texture2D::Create(4, 2);
    picture->SetPixel(0, 0, eng::Color::red());
    picture->SetPixel(1, 0, eng::Color::blue());
    picture->SetPixel(0, 1, eng::Color::red());
    picture->SetPixel(1, 1, eng::Color::blue());
    for (int x = 2; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            picture->SetPixel(x, y, eng::Color::white());
    eng::Texture2D* half = FieldThumbnail::ScaledTo(picture, 2, 1);
    ASSERT_EQ(half->width(), 2);
    ASSERT_EQ(half->height(), 1);
    EXPECT_EQ(half->GetPixel(0, 0), eng::Color(0.5f, 0.0f, 0.5f, 1.0f));
    EXPECT_EQ(half->GetPixel(1, 0), eng::Color::white());

    // Growing repeats a pixel instead of reading past the picture.
    eng::Texture2D* grown = FieldThumbnail::ScaledTo(picture, 8, 3);
    EXPECT_EQ(grown->GetPixel(0, 2), eng::Color::red());
    EXPECT_EQ(grown->GetPixel(7, 2), eng::Color::white());
    eng::Object::Destroy(half);
    eng::Object::Destroy(grown);
    eng::Object::Destroy(picture);
}

}  // namespace
