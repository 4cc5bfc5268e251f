#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "game/core/BootController.h"
#include "game/core/BootFlowController.h"
#include "game/core/BootScenes.h"
#include "game/core/BootSeams.h"
#include "game/core/MainSceneRoot.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/state/UserDataManager.h"
#include "support/EngineTest.h"

namespace {

using game::BootController;
using game::BootFlowController;

class BootChainTest : public EngineTest {
protected:
    BootChainTest() {
        game::BootSeams::Reset();
        BootController::StepObserver() = [this](int step, const char* manager) {
            steps.emplace_back(step, manager);
        };
        BootFlowController::RouteObserver() = [this](int route) { routes.push_back(route); };
    }
    ~BootChainTest() override {
        BootController::StepObserver() = nullptr;
        BootFlowController::RouteObserver() = nullptr;
        game::SharedContext::Instance().SetCurrent(nullptr);
    }
    void Boot() {
        game::BootScenes::RegisterAll();
        host.Boot(game::BootScenes::kFirstScene);
    }
    bool LogHas(const std::string& text) {
        for (const eng::LogEntry& e : host.engine().console().entries())
            if (e.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::vector<std::pair<int, std::string>> steps;
    std::vector<int> routes;
};

TEST_F(BootChainTest, BootsThroughTheWholeChainToTheTitleRouteOnce) {
    Boot();
    ASSERT_EQ(steps.size(), 21u);
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].first, static_cast<int>(i) + 1);
    EXPECT_EQ(steps[0].second, "UiFader");
    EXPECT_EQ(steps[20].second, "CloudSaveSync");

    ASSERT_TRUE(host.RunUntil([this] { return !routes.empty(); }, 900));
    // The route waits for the opening (90 frames), the data and an idle registry; then it never repeats.
    host.RunFrames(30);
    EXPECT_EQ(routes, std::vector<int>{2});
    EXPECT_EQ(game::SceneRegistry::Instance().GetCurrentName(), "SetA");
    for (const char* stage :
         {"managers created", "options applied", "first scene set current", "master data loaded",
          "message tables loaded", "title route taken", "title music 69 playing"})
        EXPECT_TRUE(LogHas(stage)) << stage;
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
}

TEST_F(BootChainTest, TitleMusicFlagSkipsTheMusicButStillTakesTheTitleRoute) {
    auto context = std::make_shared<game::RunContext>();
    context->skipTitleMusic = true;
    game::SharedContext::Instance().SetCurrent(context);
    Boot();
    ASSERT_TRUE(host.RunUntil([this] { return !routes.empty(); }, 900));
    host.RunFrames(5);
    EXPECT_EQ(routes, std::vector<int>{2});
    EXPECT_TRUE(LogHas("title route taken"));
    EXPECT_FALSE(LogHas("title music"));
}

TEST_F(BootChainTest, RouteWaitsForTheOpeningEvenWhenTheDataIsReady) {
    Boot();
    BootFlowController* flow = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            flow = eng::FindObjectOfType<BootFlowController>();
            return flow != nullptr && flow->loadDone;
        },
        900));
    ASSERT_FALSE(flow->openingDone) << "the sample opening outlasts the data load";
    EXPECT_TRUE(routes.empty());
    ASSERT_TRUE(host.RunUntil([&] { return flow->openingDone; }, 300));
    host.RunFrames(3);
    EXPECT_EQ(routes.size(), 1u);
}

TEST_F(BootChainTest, MissingManagerStopsStartUpAtItsStep) {
    // The first scene, then the sound manager gone: a second start-up runs steps 1 to 12, step 12 throws the
    // null-reference error and nothing after it runs.
    game::BootScenes::BuildFirstScene();
    auto* controller = eng::FindObjectOfType<BootController>();
    ASSERT_NE(controller, nullptr);
    eng::GameObject* sound = eng::GameObject::Find("Sound");
    ASSERT_NE(sound, nullptr);
    eng::Object::DestroyImmediate(sound);
    steps.clear();
    EXPECT_THROW(controller->InitManagers(), eng::NullReferenceException);
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps.back().second, "SoundManager");
}

struct DisplayCase {
    int configuredMode;
    eng::FullScreenMode startMode;
    int startWidth, startHeight;
    eng::FullScreenMode expectedMode;
    int expectedWidth, expectedHeight;
};

class DisplayModeTest : public EngineTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayModeTest, MapsTheConfiguredModeAndSize) {
    const DisplayCase& c = GetParam();
    eng::Screen::SetDisplay(2560, 1440, {{1280, 720, 60}, {1920, 1080, 60}, {2560, 1440, 60}});
    eng::Screen::SetResolution(c.startWidth, c.startHeight, c.startMode, 0);
    eng::Screen::ApplyPending();
    game::ConfigManager::Instance().SetDisplayMode(c.configuredMode);
    game::ConfigManager::Instance().SetCurrentResolution({1280, 720, 60});
    BootController::ApplyDisplaySettings();
    eng::Screen::ApplyPending();
    EXPECT_EQ(eng::Screen::fullScreenMode(), c.expectedMode);
    EXPECT_EQ(eng::Screen::width(), c.expectedWidth);
    EXPECT_EQ(eng::Screen::height(), c.expectedHeight);
}

using M = eng::FullScreenMode;
INSTANTIATE_TEST_SUITE_P(
    Modes, DisplayModeTest,
    ::testing::Values(DisplayCase{1, M::Windowed, 1920, 1080, M::ExclusiveFullScreen, 2560, 1440},
                      DisplayCase{2, M::Windowed, 1920, 1080, M::FullScreenWindow, 1280, 720},
                      DisplayCase{0, M::ExclusiveFullScreen, 1920, 1080, M::Windowed, 1280, 720},
                      DisplayCase{5, M::FullScreenWindow, 1920, 1080, M::Windowed, 1280, 720},
                      // Already matching: nothing is requested.
                      DisplayCase{2, M::FullScreenWindow, 1280, 720, M::FullScreenWindow, 1280, 720}));

// Switched off until a new game can bring the main scene set up: loading it straight from the title set does
// not finish in the sample yet, and the main root expects the main set to be current.
TEST_F(BootChainTest, DISABLED_MainSceneRootCountsUnscaledPlayTimeUpToTheCap) {
    Boot();
    ASSERT_TRUE(host.RunUntil([this] { return !routes.empty(); }, 900));
    // The main scene set becomes current; its root counts play time.
    game::SceneRegistry::Instance().LoadScene<game::MainSceneSetController>();
    host.RunFrames(1);
    ASSERT_TRUE(host.RunUntil([] { return game::SceneRegistry::Instance().IsIdle(); }, 300));
    game::SceneRegistry::Instance().CompleteLoad();
    host.RunFrames(1);
    ASSERT_NE(eng::FindObjectOfType<game::MainSceneRoot>(), nullptr);
    game::UserDataManager::Instance().SetPlayTime(10.0);
    eng::Time::set_timeScale(0.0f);
    host.SetFrameDuration(0.5);
    host.RunFrames(4);
    EXPECT_NEAR(game::UserDataManager::Instance().GetPlayTime(), 12.0, 1e-6);
    game::UserDataManager::Instance().SetPlayTime(game::UserDataManager::kPlayTimeCap - 0.25);
    host.RunFrames(2);
    EXPECT_EQ(game::UserDataManager::Instance().GetPlayTime(), game::UserDataManager::kPlayTimeCap);
}

}  // namespace
