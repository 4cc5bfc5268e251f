// The screen view fitter in the booted game: the copy of its material becomes the screen manager's screen
// material (bound to the field layer) and its view goes to the screen view registry.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/app/BootTestSupport.h"
#include "game/core/ScreenEffect.h"
#include "game/core/ScreenViewRegistry.h"
#include "game/field/actors/ScreenManager.h"
#include "game/ui/managers/ScreenViewFitter.h"
#include "support/EngineTest.h"

namespace {

class ScreenViewLinksTest : public EngineTest {};

TEST_F(ScreenViewLinksTest, AWakingFitterGivesTheScreenManagerItsMaterialCopyAndRegistersItsView) {
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil([] { return boot_test::DataReady(); }, 1200));
    eng::GameObject* object = eng::GameObject::CreateUI("ScreenView");
    object->SetActive(false);
    auto* fitter = object->AddComponent<game::ScreenViewFitter>();
    fitter->screenGraphic = object->AddComponent<eng::Image>();
    fitter->screenGraphic->set_material(eng::Material::Create("UI/Screen", "ScreenView"));
    fitter->registeredView = fitter->screenGraphic.get();
    object->SetActive(true);

    eng::Material* copy = fitter->screenGraphic->material();
    game::ScreenManager& screens = game::ScreenManager::Instance();
    EXPECT_EQ(screens.GetCompositeMaterial(), copy);
    EXPECT_EQ(game::ScreenEffect::GetMaterial(), copy) << "both write to the same material";
    EXPECT_EQ(copy->GetTexture(game::ScreenEffect::Ids().secondTexture), screens.GetLayerTexture(0))
        << "layer 0 bound to the copy";
    EXPECT_TRUE(game::ScreenViewRegistry::Instance().Contains(fitter->screenGraphic.get()));
    game::ScreenViewRegistry::Instance().Register(fitter->screenGraphic.get());
    EXPECT_EQ(game::ScreenViewRegistry::Instance().Count(), 1u) << "registered once";
    eng::Object::Destroy(object);
    host.RunFrames(1);
    EXPECT_EQ(game::ScreenViewRegistry::Instance().Count(), 0u) << "a destroyed view is passed over";
}

}  // namespace
