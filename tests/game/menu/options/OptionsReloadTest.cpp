/*
 * Runs the options screen's reload coroutine to its end and checks what the scene registry holds
 * afterwards, for a reload that works and for one whose asset cannot be found.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "game/menu/options/OptionsScreen.h"
#include "game/system/scenes/SceneOnlyController.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneTestSupport.h"

namespace {

using game::options::OptionsScreen;

class OptionsReloadTest : public scene_test::SceneFixture {
protected:
    void SetUp() override {
        screen = eng::GameObject::CreateUI("Options")->AddComponent<OptionsScreen>();
        // The reload gets its controller from this function, so it must be set before Run().
        screen->reloadSceneSet = [] { return std::make_shared<game::SceneOnlyController>(); };
    }
    bool Run() {
        // Returns false if the reload has not finished within the limit of 120, so a stuck
        // coroutine fails the assertion instead of hanging the test.
        eng::Coroutine reload = screen->StartCoroutine(screen->ReloadRoutine());
        return host.RunUntil([&reload] { return reload.IsFinished(); }, 120);
    }

    OptionsScreen* screen = nullptr;
};

TEST_F(OptionsReloadTest, TheReloadLoadsTheSceneSetAndInstallsIt) {
    ASSERT_TRUE(Run());
    EXPECT_NE(game::SceneRegistry::Instance().GetCurrentControllerAs<game::SceneOnlyController>(), nullptr);
    EXPECT_TRUE(game::SceneRegistry::Instance().IsIdle());
}

TEST_F(OptionsReloadTest, AReloadAssetTheRegistryLacksEndsTheReloadWithAnErrorAndChangesNoScene) {
    // The reload must still finish when its asset is unknown, and no controller may be installed.
    screen->reloadAssetGroup = "nowhere";
    screen->reloadAssetName = "nothing";
    ASSERT_TRUE(Run());
    EXPECT_EQ(game::SceneRegistry::Instance().GetCurrentController(), nullptr);
}

}  // namespace
