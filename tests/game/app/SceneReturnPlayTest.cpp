// The UI scene root's return callback in the running game: whatever was installed before the UI scene came
// up is replaced by the default when its root starts, and the root's invoker then runs the one set since.
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "game/app/BootTestSupport.h"
#include "game/menu/title/SceneReturnInvoker.h"
#include "game/ui/managers/UiSceneRoot.h"
#include "support/EngineTest.h"

namespace {

class SceneReturnPlayTest : public EngineTest {};

TEST_F(SceneReturnPlayTest, TheRootStartsWithTheDefaultAndTheInvokerRunsTheCallbackSetSince) {
    int stale = 0;
    game::UiSceneRoot::ReturnCallback() = [&stale] { ++stale; };
    boot_test::Boot(host);
    ASSERT_TRUE(host.RunUntil(
        [] { return boot_test::DataReady() && eng::FindObjectOfType<game::UiSceneRoot>() != nullptr; }, 1200))
        << "the UI scene never came up";
    host.RunFrames(2);

    const game::title::SceneReturnInvoker invoke;
    invoke();
    EXPECT_EQ(stale, 0) << "the callback from before the root started is gone";
    int returned = 0;
    game::UiSceneRoot::ReturnCallback() = [&returned] { ++returned; };
    invoke();
    EXPECT_EQ(returned, 1);
}

}  // namespace
