/*
 * Runs a scene start routine on top of a booted game and checks which scene set is current
 * afterwards. The fixture boots until the title is current and the registry idle, then creates a
 * component to carry the coroutine. Its Run helper wraps the routine so that a flag tells when it
 * has ended, and the tests compare the current controller from before with the one after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/app/BootFlowController.h"
#include "game/app/BootTestSupport.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneStartRoutine.h"
#include "support/EngineTest.h"

namespace {

using game::SceneRegistry;
using game::SceneStartRoutine;
using TitleSet = game::BootFlowController::TitleSceneSet;

// The component the routine runs on.
class RoutineHost : public eng::MonoBehaviour {};

// A scene's own start over the booted sample: once the title is current, the routine reloads the texts and
// fonts, loads a prefab of the registry and opens the title's scene set again.
class SceneStartPlayTest : public EngineTest {
protected:
    void SetUp() override {
        // Attached before the boot so that a boot that never settles can print its console lines.
        lines.Attach(console());
        boot_test::Boot(host);
        // Both conditions matter: a title set may be current while the registry is still busy, and
        // the tests need a settled start.
        ASSERT_TRUE(host.RunUntil(
            [] {
                return SceneRegistry::Instance().IsIdle() &&
                       SceneRegistry::Instance().GetCurrentControllerAs<TitleSet>() != nullptr;
            },
            900))
            << lines.All();
        runner = eng::GameObject::Create("SceneStart")->AddComponent<RoutineHost>();
    }
    // Returns whether the routine ended within the frame limit, not whether it succeeded; a start
    // that stops on an error also gives true.
    bool Run(const std::string& group, const std::string& name) {
        // A flag left true by an earlier run would end the wait at once.
        ended = false;
        // The lambda captures nothing on purpose: its parameters live in the coroutine frame,
        // while captures would die with the temporary closure at the end of this statement. The
        // flag is a fixture member, so the reference stays valid.
        runner->StartCoroutine([](eng::Routine routine, bool& done) -> eng::Routine {
            co_yield std::move(routine);
            done = true;
        }(SceneStartRoutine::Run({group, name, [] { return std::make_shared<TitleSet>(); }}), ended));
        return host.RunUntil([&] { return ended; }, 2 * SceneStartRoutine::kWaitFrameLimit + 60);
    }

    boot_test::ConsoleLines lines;
    eng::MonoBehaviour* runner = nullptr;
    bool ended = false;
};

TEST_F(SceneStartPlayTest, TheTextsLoadAgainAndThePrefabComesBeforeTheSceneSetIsOpenedAndMadeCurrent) {
    // Holding the old set keeps its address in use, so the inequality below really means a new
    // object.
    const std::shared_ptr<game::SceneSetController> before = SceneRegistry::Instance().GetCurrentController();
    ASSERT_TRUE(Run("ui_system", "MenuCursor")) << lines.All();
    EXPECT_TRUE(game::MessageTable::Instance()->IsLoaded());
    EXPECT_TRUE(game::AssetLoader::Instance()->IsLoadedByName("ui_system", "MenuCursor"));
    const auto after = SceneRegistry::Instance().GetCurrentControllerAs<TitleSet>();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before) << "a new title set is current";
    EXPECT_TRUE(SceneRegistry::Instance().IsIdle());
    EXPECT_FALSE(lines.Contains("Scene start:")) << lines.All();
}

// The start still ends, so Run gives true; the failure shows in the console line and in the
// unchanged controller.
TEST_F(SceneStartPlayTest, APrefabTheRegistryDoesNotNameEndsTheStartWithOneErrorAndOpensNothing) {
    const std::shared_ptr<game::SceneSetController> before = SceneRegistry::Instance().GetCurrentController();
    ASSERT_TRUE(Run("ui_system", "NoSuchPrefab")) << lines.All();
    EXPECT_TRUE(lines.Contains("Scene start: the registry names no ui_system/NoSuchPrefab")) << lines.All();
    EXPECT_EQ(SceneRegistry::Instance().GetCurrentController(), before);
    EXPECT_TRUE(SceneRegistry::Instance().IsIdle());
}

}  // namespace
