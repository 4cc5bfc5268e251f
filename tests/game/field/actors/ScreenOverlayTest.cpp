/*
 * Checks the overlay singleton through the materials it writes to: showing and hiding change two
 * integer modes on the shared screen material, while the split and the texture land on the
 * material of the bound image. The first fixture stores a screen material before its test runs;
 * the second leaves it out, so the same switch has to throw. The main test goes from the unbound
 * overlay to the bound one, an order that matters because both halves use the same instance.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "game/core/ScreenEffect.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/actors/ScreenOverlay.h"
#include "support/EngineTest.h"

namespace {

using game::ScreenOverlay;

class ScreenOverlayTest : public EngineTest {
protected:
    // Both owners get the same material, so ExpectModes sees the overlay's writes through
    // whichever of them it reaches the material.
    ScreenOverlayTest() {
        screen = eng::Material::Create("ScreenImage");
        game::ScreenEffect::SetMaterial(screen);
        game::ScreenManager::Instance().SetCompositeMaterial(screen);
    }

    void ExpectModes(int source, int blend) const {
        EXPECT_EQ(screen->GetInt(ScreenOverlay::SourceModeId()), source);
        EXPECT_EQ(screen->GetInt(ScreenOverlay::BlendModeId()), blend);
    }

    eng::Material* screen = nullptr;
};

TEST_F(ScreenOverlayTest, ShowingSetsTheScreenModesEveryTimeAndTheSplitGoesToTheOverlayMaterial) {
    ScreenOverlay& overlay = ScreenOverlay::Instance();
    // Unbound: no object to switch, the screen modes still change; the split needs a graphic.
    overlay.SetVisible(true);
    ExpectModes(5, 10);
    EXPECT_EQ(overlay.GetGraphic(), nullptr);
    EXPECT_THROW(overlay.SetSplit(0.5f, 0.5f), eng::NullReferenceException);
    EXPECT_THROW(overlay.Bind(nullptr), eng::NullReferenceException);

    eng::GameObject* object = eng::GameObject::CreateUI("Overlay");
    auto* image = object->AddComponent<eng::RawImage>();
    image->set_material(eng::Material::Create("ScreenOverlay"));
    // Starts inactive, so the activeSelf() checks below show that SetVisible(true) switched the
    // object on.
    object->SetActive(false);
    overlay.Bind(image);
    EXPECT_EQ(overlay.GetObject(), image);
    EXPECT_EQ(overlay.GetGraphic(), image);

    overlay.SetVisible(false);
    ExpectModes(1, 0);
    overlay.SetVisible(true);
    EXPECT_TRUE(object->activeSelf());
    // Spoils the source mode while the overlay is already shown: a SetVisible(true) that returned
    // early because nothing changed would leave 0 here and fail the 5 expected below.
    screen->SetInt(ScreenOverlay::SourceModeId(), 0);
    overlay.SetVisible(true);
    EXPECT_TRUE(object->activeSelf());
    ExpectModes(5, 10);

    // Each split value is stored with its rest to 1: x 0.25 goes with 0.75, y 1.0 with 0.0. These
    // numbers are exact in binary, so plain equality holds.
    overlay.SetSplit(0.25f, 1.0f);
    eng::Material* material = image->material();
    EXPECT_EQ(material->GetFloat(ScreenOverlay::SplitXId()), 0.25f);
    EXPECT_EQ(material->GetFloat(ScreenOverlay::SplitXRestId()), 0.75f);
    EXPECT_EQ(material->GetFloat(ScreenOverlay::SplitYId()), 1.0f);
    EXPECT_EQ(material->GetFloat(ScreenOverlay::SplitYRestId()), 0.0f);
    eng::Texture2D* texture = eng::Texture2D::Create(8, 8);
    overlay.SetTexture(texture);
    EXPECT_EQ(material->GetTexture(ScreenOverlay::TextureId()), texture);
}

class ScreenOverlayWithoutScreenTest : public EngineTest {};

TEST_F(ScreenOverlayWithoutScreenTest, ShowingBeforeAScreenMaterialIsStoredIsAnError) {
    // The two settings have nowhere to go: the caller hears of it instead of an overlay that never combines.
    EXPECT_THROW(ScreenOverlay::Instance().SetVisible(true), eng::NullReferenceException);
    EXPECT_THROW(ScreenOverlay::Instance().SetVisible(false), eng::NullReferenceException);
}

}  // namespace
