// A menu demonstration played over the field of the booted sample: a new game (the title's keys), the field
// entered, then demonstration 3 through the running game's menu overlay and input manager.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "game/app/BootScenes.h"
#include "game/app/BootTestSupport.h"
#include "game/app/MainSceneRoot.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputManager.h"
#include "game/ui/managers/AutoInputDemo.h"
#include "game/ui/managers/ForcedActionRecorder.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "support/EngineTest.h"

namespace {

// Boots the game with a key script already merged, waits until map 1 is entered and the main state
// is 3, then runs demonstration 3 and checks which forced actions arrive and how far apart. The
// log is attached before the boot because EnteredMap searches the captured console lines. From
// there the test advances the game through host.RunUntil, whose conditions poll the log, the scene
// root, the demo and the input manager.
class AutoInputDemoPlayTest : public EngineTest {
protected:
    void SetUp() override {
        log.Attach(console());
        const std::filesystem::path script =
            testing_support::SourceRoot() / "apps/kestrel/input/title_new_game.txt";
        std::ifstream in(script, std::ios::binary);
        eng::InputScript::Current().Merge(eng::InputScript::Parse(
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())));
        boot_test::Boot(host);
    }
    // Gives -1 while the scene root is absent or not ready, so a wait for state 3 simply keeps
    // running during the boot.
    int MainState() const {
        auto* root = eng::FindObjectOfType<game::MainSceneRoot>();
        return root != nullptr && root->ready ? root->GetMainSceneStateTyped() : -1;
    }
    // The trailing space ends the number: map 1 does not match a line for map 10.
    bool EnteredMap(int map) const { return log.Contains("Field: entered map " + std::to_string(map) + " "); }

    boot_test::ConsoleLines log;
};

TEST_F(AutoInputDemoPlayTest,
       TheDemonstrationsPressesReachTheInputManagerInOrderAndThePlayerGetsItsInputBack) {
    ASSERT_TRUE(host.RunUntil([&] { return EnteredMap(1) && MainState() == 3; }, 1500)) << log.All();
    game::ConfigManager& config = game::ConfigManager::Instance();
    const bool cursorMemory = true;
    config.SetSwitch2(cursorMemory);
    game::InputManager& input = *game::InputManager::Instance();
    ASSERT_FALSE(input.IsForced());
    // The recorder must exist before the demo starts, or it could miss the first press.
    auto* recorder = eng::GameObject::Create("Recorder")->AddComponent<ForcedActionRecorder>();

    game::AutoInputDemo& demo = game::AutoInputDemo::Instance();
    demo.Start(3);
    ASSERT_TRUE(host.RunUntil([&] { return !demo.IsRunning(); }, 2000)) << log.All();
    EXPECT_EQ(recorder->Ids(), (std::vector<std::int32_t>{5, 5, 0, 0, 7, 0}));
    const std::vector<float> expected{0.5f, 1.5f, 1.0f, 2.5f, 2.5f};
    const std::vector<float> gaps = recorder->Gaps();
    // Six presses leave five gaps; equal sizes also keep expected[i] in range below.
    ASSERT_EQ(gaps.size(), expected.size());
    for (std::size_t i = 0; i < gaps.size(); ++i)
        EXPECT_NEAR(gaps[i], expected[i], 1.0f / 60.0f) << i;

    demo.Finish();
    EXPECT_EQ(config.GetSwitch2(), cursorMemory);
    // Input may stay forced for a while after Finish, so the release is waited for.
    ASSERT_TRUE(host.RunUntil([&] { return !input.IsForced(); }, 600)) << log.All();
    EXPECT_EQ(input.GetForcedAction(), nullptr);
    EXPECT_EQ(recorder->presses.size(), 6u) << "nothing pressed after the steps";
}

}  // namespace
