// The screen view fitter in the booted game: the copy of its material becomes the screen manager's screen
// material (bound to the field layer) and its view goes to the screen view registry.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/app/BootScenes.h"
#include "game/app/BootTestSupport.h"
#include "game/core/ScreenEffect.h"
#include "game/core/ScreenViewRegistry.h"
#include "game/field/actors/ScreenManager.h"
#include "game/ui/managers/SafeAreaFitter.h"
#include "game/ui/managers/ScreenViewFitter.h"
#include "support/EngineTest.h"

namespace {

class ScreenViewLinksTest : public EngineTest {};

// The UI scene wakes after start-up has linked the screen view to the screen manager: its game screen's
// fitter hands over its material as the game starts, with nothing put together by the test.
TEST_F(ScreenViewLinksTest, TheGameScreenGivesTheScreenManagerItsMaterialCopyAndRegistersItsView) {
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil(
        [] {
            return boot_test::DataReady() &&
                   eng::GameObject::Find(game::BootScenes::kGameScreenName) != nullptr;
        },
        1200));
    eng::GameObject* screen = eng::GameObject::Find(game::BootScenes::kGameScreenName);
    auto* fitter = screen->GetComponent<game::ScreenViewFitter>();
    ASSERT_NE(fitter, nullptr);

    eng::Material* copy = fitter->screenGraphic->material();
    game::ScreenManager& screens = game::ScreenManager::Instance();
    EXPECT_EQ(screens.GetCompositeMaterial(), copy);
    EXPECT_EQ(game::ScreenEffect::GetMaterial(), copy) << "both write to the same material";
    EXPECT_EQ(copy->GetTexture(game::ScreenEffect::Ids().secondTexture), screens.GetLayerTexture(0))
        << "layer 0 bound to the copy";
    EXPECT_TRUE(game::ScreenViewRegistry::Instance().Contains(fitter->screenGraphic.get()));
    const std::size_t registered = game::ScreenViewRegistry::Instance().Count();
    game::ScreenViewRegistry::Instance().Register(fitter->screenGraphic.get());
    EXPECT_EQ(game::ScreenViewRegistry::Instance().Count(), registered) << "registered once";
    eng::Object::Destroy(screen);
    host.RunFrames(1);
    EXPECT_EQ(game::ScreenViewRegistry::Instance().Count(), registered - 1)
        << "a destroyed view is passed over";
}

// On a screen with side insets (a notched phone held sideways) the game screen's fit keeps the picture inside
// the horizontal safe area: its anchors span the safe columns and the whole height.
TEST_F(ScreenViewLinksTest, TheGameScreenKeepsInsideTheScreensHorizontalSafeArea) {
    const float width = static_cast<float>(eng::Screen::width());
    eng::Screen::SetSafeArea(
        eng::Rect(96.0f, 0.0f, width - 192.0f, static_cast<float>(eng::Screen::height())));
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil(
        [] {
            return boot_test::DataReady() &&
                   eng::GameObject::Find(game::BootScenes::kGameScreenName) != nullptr;
        },
        1200));
    eng::GameObject* screen = eng::GameObject::Find(game::BootScenes::kGameScreenName);
    auto* fitter = screen->GetComponent<game::ScreenViewFitter>();
    ASSERT_NE(fitter, nullptr);
    ASSERT_NE(fitter->safeAreaFitter.get(), nullptr);
    fitter->Apply();
    auto* rect = screen->GetComponent<eng::RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchorMin().x, 96.0f / width);
    EXPECT_FLOAT_EQ(rect->anchorMax().x, (width - 96.0f) / width);
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 0.0f);
    EXPECT_FLOAT_EQ(rect->anchorMax().y, 1.0f);
    EXPECT_EQ(fitter->safeAreaFitter->appliedArea.x, 96.0f);
    // Stretched over the screen, the picture still leaves pointer hits to the interface above it.
    EXPECT_FALSE(fitter->screenGraphic->raycastTarget());
}

}  // namespace
