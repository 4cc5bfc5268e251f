/*
 * Runs the start-up sequence, the title route, the main scene's life and two static checks of the
 * boot controller inside a hosted engine. Observer callbacks append each reported step, route or
 * task to a vector in the fixture, and the tests compare those vectors while the host advances
 * frames. Boot registers the scenes and starts the first; BringUpMainSet builds on it, waiting for
 * the title set before it starts the main one. The observers are in place before either runs, and
 * the fixtures remove them on the way out because the callbacks point into the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemClock.h"
#include "engine/render/Shader.h"
#include "game/core/BootController.h"
#include "game/core/BootFlowController.h"
#include "game/core/BootScenes.h"
#include "game/core/BootSeams.h"
#include "game/core/MainSceneRoot.h"
#include "game/core/ScreenEffect.h"
#include "game/event/interpreter/EventManager.h"
#include "game/field/map/MapObjectHost.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/DeveloperSettings.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/save/SaveManager.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/state/TimerManager.h"
#include "game/system/state/UserDataManager.h"
#include "game/system/threading/MainThreadDispatcher.h"
#include "support/EngineTest.h"

namespace {

using game::BootController;
using game::BootFlowController;

class BootChainTest : public EngineTest {
protected:
    BootChainTest() {
        // One test below installs seam callbacks that refer to its own local vector, so every
        // fixture begins by resetting the seams.
        game::BootSeams::Reset();
        BootController::StepObserver() = [this](int step, const char* manager) {
            // The name arrives as a bare pointer; storing it in a std::string keeps the record
            // readable whatever happens to the pointer later.
            steps.emplace_back(step, manager);
        };
        BootFlowController::RouteObserver() = [this](int route) { routes.push_back(route); };
    }
    // The observer slots outlive the fixture while their lambdas capture `this`. Left in place,
    // the next start-up would write into a destroyed object.
    ~BootChainTest() override {
        BootController::StepObserver() = nullptr;
        BootFlowController::RouteObserver() = nullptr;
        // Drops the run context a test may have set, so that its skipTitleMusic flag does not
        // reach the next test.
        game::SharedContext::Instance().SetCurrent(nullptr);
    }
    // Registration comes first: the host is handed only the first scene's constant, not the scene
    // itself.
    void Boot() {
        game::BootScenes::RegisterAll();
        host.Boot(game::BootScenes::kFirstScene);
    }
    // Matches a substring in any entry of any log type. Entries are never removed here, so a true
    // result says that the text was logged at some time, not when.
    bool LogHas(const std::string& text) {
        for (const eng::LogEntry& e : host.engine().console().entries())
            if (e.text.find(text) != std::string::npos)
                return true;
        return false;
    }
    // Step number and manager name in the order they were reported.
    std::vector<std::pair<int, std::string>> steps;
    std::vector<int> routes;
};

TEST_F(BootChainTest, BootsThroughTheWholeChainToTheTitleRouteOnce) {
    // Emptied beforehand so that finding the hook set after Boot proves that start-up installed
    // it.
    game::SaveManager::Instance().Hooks().restoreUserData = nullptr;
    // Starts from the opposite of the environment's answer. With nothing set there, value_or gives
    // false, the switch begins as true, and only start-up can bring it back to false.
    game::DeveloperSettings::SetEnabled(!game::DeveloperSettings::ReadEnvironment().value_or(false));
    Boot();
    // After the managers, start-up sets up the main-thread hand-off, the user-data restore and the
    // developer tools' switch.
    EXPECT_NE(game::MainThreadDispatcher::Instance(), nullptr);
    EXPECT_TRUE(game::SaveManager::Instance().Hooks().restoreUserData);
    EXPECT_EQ(game::DeveloperSettings::IsEnabled(),
              game::DeveloperSettings::ReadEnvironment().value_or(false));
    // An assertion rather than an expectation, since the lines below index steps[0] and steps[20].
    ASSERT_EQ(steps.size(), 21u);
    // Step numbers count from 1: steps[0] must carry 1 and steps[20] must carry 21, which rules
    // out gaps, repeats and swaps.
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].first, static_cast<int>(i) + 1);
    EXPECT_EQ(steps[0].second, "UiFader");
    EXPECT_EQ(steps[20].second, "CloudSaveSync");

    // 900 is a limit on the wait, not an expected duration.
    ASSERT_TRUE(host.RunUntil([this] { return !routes.empty(); }, 900));
    // The route waits for the opening (90 frames), the data and an idle registry; then it never repeats.
    host.RunFrames(30);
    // Comparing the whole vector checks both the route's number and that the extra 30 frames added
    // no second entry.
    EXPECT_EQ(routes, std::vector<int>{2});
    EXPECT_EQ(game::SceneRegistry::Instance().GetCurrentName(), "SetA");
    for (const char* stage :
         {"managers created", "options applied", "first scene set current", "master data loaded",
          "message tables loaded", "title route taken", "title music 69 playing"})
        EXPECT_TRUE(LogHas(stage)) << stage;
    // Exceptions written to the console would not fail the test by themselves, so they are
    // counted.
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
}

TEST_F(BootChainTest, TitleMusicFlagSkipsTheMusicButStillTakesTheTitleRoute) {
    auto context = std::make_shared<game::RunContext>();
    context->skipTitleMusic = true;
    // The context is set before Boot so that the flag is present for the whole start-up.
    game::SharedContext::Instance().SetCurrent(context);
    Boot();
    ASSERT_TRUE(host.RunUntil([this] { return !routes.empty(); }, 900));
    host.RunFrames(5);
    EXPECT_EQ(routes, std::vector<int>{2});
    EXPECT_TRUE(LogHas("title route taken"));
    // The shorter text matches a music message with any number in it, not just the 69 of the test
    // above.
    EXPECT_FALSE(LogHas("title music"));
}

TEST_F(BootChainTest, RouteWaitsForTheOpeningEvenWhenTheDataIsReady) {
    Boot();
    BootFlowController* flow = nullptr;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            // Looked up again on every poll, because the controller need not exist in the first
            // frames. The pointer is used further down only after the wait has succeeded.
            flow = eng::FindObjectOfType<BootFlowController>();
            return flow != nullptr && flow->loadDone;
        },
        900));
    // This is the premise of the test: if the opening were already over here, an empty route list
    // would prove nothing about waiting for it.
    ASSERT_FALSE(flow->openingDone) << "the sample opening outlasts the data load";
    EXPECT_TRUE(routes.empty());
    ASSERT_TRUE(host.RunUntil([&] { return flow->openingDone; }, 300));
    // Leaves the controller a few frames to notice that the opening is over and to take its route.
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
    // The object has to be gone at once, as no frame runs between here and the InitManagers call.
    eng::Object::DestroyImmediate(sound);
    // Discards whatever building the scene recorded, leaving just the second start-up in the list.
    steps.clear();
    EXPECT_THROW(controller->InitManagers(), eng::NullReferenceException);
    // The failing step is in the list too, so a step is reported before its manager is used. The
    // last entry therefore names the manager that was missing.
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps.back().second, "SoundManager");
}

// One row of the display table: the configured mode number, the screen's state beforehand, and the
// state expected once the pending change is applied. The configured size is the same for all rows,
// 1280 x 720.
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
    // The display's own size, the starting size of most rows and the configured size all differ,
    // so the final width and height tell which of them was chosen.
    eng::Screen::SetDisplay(2560, 1440, {{1280, 720, 60}, {1920, 1080, 60}, {2560, 1440, 60}});
    eng::Screen::SetResolution(c.startWidth, c.startHeight, c.startMode, 0);
    // A resolution request takes effect only when applied. Without this call the starting state
    // would still be pending when the settings are compared with it.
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
// Mode 1 ignores the configured 1280 x 720 and takes the display's 2560 x 1440, while mode 2 uses
// the configured size. Mode 0 and the unlisted number 5 both end up windowed, so windowed is the
// fallback.
INSTANTIATE_TEST_SUITE_P(
    Modes, DisplayModeTest,
    ::testing::Values(DisplayCase{1, M::Windowed, 1920, 1080, M::ExclusiveFullScreen, 2560, 1440},
                      DisplayCase{2, M::Windowed, 1920, 1080, M::FullScreenWindow, 1280, 720},
                      DisplayCase{0, M::ExclusiveFullScreen, 1920, 1080, M::Windowed, 1280, 720},
                      DisplayCase{5, M::FullScreenWindow, 1920, 1080, M::Windowed, 1280, 720},
                      // Already matching: nothing is requested.
                      DisplayCase{2, M::FullScreenWindow, 1280, 720, M::FullScreenWindow, 1280, 720}));

// Brings the main scene set up the way a new game does: once the title set is current, the main mode starts
// (its sub-scenes begin loading with the main scene), the registry settles and installs it; the main root
// then runs its own start-up tasks. The field map's root, absent from the sample, enables the preload.
class MainSceneRootTest : public BootChainTest {
protected:
    MainSceneRootTest() {
        game::MainSceneRoot::StartupObserver() = [this](int task) { tasks.push_back(task); };
    }
    // Runs before the base destructor, and clears the task observer for the same reason: its
    // lambda captures this fixture.
    ~MainSceneRootTest() override { game::MainSceneRoot::StartupObserver() = nullptr; }

    // `beforeMain` runs once the title set is current, before the main set starts.
    game::MainSceneRoot* BringUpMainSet(const std::function<void()>& beforeMain = nullptr) {
        Boot();
        game::SceneRegistry& registry = game::SceneRegistry::Instance();
        // EXPECT is used throughout this helper because ASSERT needs a function returning void. A
        // failure does not stop it, so callers must check the returned pointer for null.
        EXPECT_TRUE(host.RunUntil([&] { return registry.GetCurrentName() == "SetA"; }, 900));
        if (beforeMain)
            beforeMain();
        game::MainSceneSetController::StartMainMode();
        // One frame goes by before idleness is polled, so that the wait does not end on the idle
        // state from before the start.
        host.RunFrames(1);
        EXPECT_TRUE(host.RunUntil([&] { return registry.IsIdle(); }, 300));
        // Installs the loaded set as the current one; the controller lookup on the next line
        // depends on it.
        registry.CompleteLoad();
        EXPECT_NE(registry.GetCurrentControllerAs<game::MainSceneSetController>(), nullptr);
        // Gives the main root a frame to begin its own start-up before it is looked up.
        host.RunFrames(1);
        return eng::FindObjectOfType<game::MainSceneRoot>();
    }
    std::vector<int> tasks;
};

TEST_F(MainSceneRootTest, RunsTheFiveStartUpTasksInOrderAndWaitsForThePreloadFlag) {
    game::MainSceneRoot* root = BringUpMainSet();
    ASSERT_NE(root, nullptr);
    // Far more frames than the first tasks need, so a list that still ends at 3 means the sequence
    // is held, not slow.
    host.RunFrames(30);
    // Without the field map's go-ahead the sequence holds at task 3.
    EXPECT_EQ(tasks, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(root->ready);
    EXPECT_FALSE(root->WasQuickLoad()) << "the stopwatch stops only in task 3";
    auto main = game::SceneRegistry::Instance().GetCurrentControllerAs<game::MainSceneSetController>();
    // The main set is already in state 1 while its root is still waiting, so that state must not
    // be read as a sign that the root is ready.
    EXPECT_EQ(main->CurrentState(), 1);

    root->preloadEnabled = true;
    ASSERT_TRUE(host.RunUntil([&] { return root->ready; }, 300));
    EXPECT_EQ(tasks, (std::vector<int>{1, 2, 3, 4, 5}));
    // Ready has to mean that every sub-scene in the set's data is registered and loaded, not just
    // that the task list came to its end.
    for (const std::string& name : game::MainSceneSetController::Data().sceneNames) {
        const auto entry = main->FindEntry(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(entry->loaded) << name;
    }
    EXPECT_TRUE(LogHas("Main scene: ready"));
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
}

TEST_F(MainSceneRootTest, CountsUnscaledPlayTimeUpToTheCap) {
    ASSERT_NE(BringUpMainSet(), nullptr);
    game::UserDataManager::Instance().SetPlayTime(10.0);
    // With the scale at zero, scaled time stands still, so anything counted must come from
    // unscaled time: 4 frames of 0.5 s take 10 to 12.
    eng::Time::set_timeScale(0.0f);
    host.SetFrameDuration(0.5);
    host.RunFrames(4);
    EXPECT_NEAR(game::UserDataManager::Instance().GetPlayTime(), 12.0, 1e-6);
    // Two more frames offer 1.0 s with only 0.25 s of room left. The exact comparison below shows
    // that the sum is clamped to the cap.
    game::UserDataManager::Instance().SetPlayTime(game::UserDataManager::kPlayTimeCap - 0.25);
    host.RunFrames(2);
    EXPECT_EQ(game::UserDataManager::Instance().GetPlayTime(), game::UserDataManager::kPlayTimeCap);
}

TEST_F(MainSceneRootTest, StateFourteenLeadsBackToTheTitleSet) {
    game::MainSceneRoot* root = BringUpMainSet();
    ASSERT_NE(root, nullptr);
    root->preloadEnabled = true;
    ASSERT_TRUE(host.RunUntil([&] { return root->ready; }, 300));
    // Fetched before the state change, as the registry's current controller is a different one
    // after the return.
    auto main = game::SceneRegistry::Instance().GetCurrentControllerAs<game::MainSceneSetController>();

    root->ChangeMainSceneState(game::MainSceneRoot::kReturnToTitleState);
    // The main state changes at once, before the return routine has run a frame.
    EXPECT_EQ(main->CurrentState(), game::MainSceneRoot::kReturnToTitleState);
    EXPECT_TRUE(LogHas("returning to the title"));
    game::SceneRegistry& registry = game::SceneRegistry::Instance();
    ASSERT_TRUE(host.RunUntil([&] { return registry.GetCurrentName() == "SetA"; }, 300));
    // The name alone does not show how the set came about; a return from the main scene installs
    // the root's own TitleSceneSet type.
    EXPECT_NE(registry.GetCurrentControllerAs<game::MainSceneRoot::TitleSceneSet>(), nullptr);
    // The title set becomes current before the old scene is certain to be gone, hence two more
    // frames before looking for the root.
    host.RunFrames(2);
    EXPECT_EQ(eng::FindObjectOfType<game::MainSceneRoot>(), nullptr) << "the main scene was unloaded";
    EXPECT_TRUE(LogHas("Main scene: title scene set current"));
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
}

TEST_F(MainSceneRootTest, AppliesThePlayersOptionsAndSwitchesEventsOnOnlyWhenReady) {
    // The options are changed before the main set starts, because the root applies them during its
    // start-up.
    game::MainSceneRoot* root = BringUpMainSet([] {
        game::UserSettings& settings = *game::UserDataManager::Instance().GetSettings();
        settings.SetSwitchA(true);
        settings.SetSwitchB(false);
        settings.SetOptionG(1);
        settings.SetOptionF(7);
        settings.SetFlagA(true);
        settings.SetSpeedLevel(72.6f);
        // Set to the opposite of the player's switch, so that the false read back below can only
        // come from the player's option overwriting it.
        game::ConfigManager::Instance().SetSwitch2(true);
    });
    ASSERT_NE(root, nullptr);
    const game::ConfigManager& config = game::ConfigManager::Instance();
    EXPECT_TRUE(config.GetSwitch1());
    EXPECT_FALSE(config.GetSwitch2());
    EXPECT_TRUE(config.GetSwitch8());
    EXPECT_EQ(config.GetSavedSettingValue(), 7);
    EXPECT_TRUE(game::ScreenEffect::IsSmoothing());
    // The level is rounded to the nearest whole number: 72.6 becomes 73, where cutting off the
    // fraction would give 72.
    EXPECT_EQ(game::ScreenEffect::GetLevel(), 73);

    ASSERT_NE(root->mapObjects, nullptr);
    EXPECT_NE(root->spriteEffects, nullptr);
    // The timers run on the very host that the root owns, so the two have to be released together.
    EXPECT_EQ(game::TimerManager::Instance().GetHost(), root->mapObjects);
    int hostSteps = 0;
    root->mapObjects->AddStep([&hostSteps] { ++hostSteps; });
    host.RunFrames(3);
    EXPECT_EQ(hostSteps, 3) << "the root updates its map-object host every frame";

    game::EventManager& events = *game::EventManager::Instance();
    // Events stay off while the root waits for the preload flag, even though the options are
    // already applied.
    EXPECT_FALSE(events.IsProcessingEnabled());
    root->preloadEnabled = true;
    ASSERT_TRUE(host.RunUntil([&] { return root->ready; }, 300));
    EXPECT_TRUE(events.IsProcessingEnabled());
}

TEST_F(MainSceneRootTest, ShaderTimeAdvancesByTheFrameTimeOutsideTheFrozenStates) {
    game::MainSceneRoot* root = BringUpMainSet();
    ASSERT_NE(root, nullptr);
    auto main = game::SceneRegistry::Instance().GetCurrentControllerAs<game::MainSceneSetController>();
    ASSERT_TRUE(host.RunUntil([&] { return main->CurrentState() == 1; }, 300));
    const int id = eng::Shader::PropertyToID(game::MainSceneRoot::kShaderTimeName);
    host.SetFrameDuration(0.25);
    // One frame at the new duration passes before the baseline is read, so the difference covers
    // exactly two frames of 0.25 s.
    host.RunFrames(1);
    const eng::Vector4 before = eng::Shader::GetGlobalVector(id);
    host.RunFrames(2);
    const eng::Vector4 after = eng::Shader::GetGlobalVector(id);
    // Two frames of 0.25 s: (dt / 20, dt, 2 dt, 3 dt) added each frame.
    EXPECT_NEAR(after.x - before.x, 0.025, 1e-5);
    EXPECT_NEAR(after.y - before.y, 0.5, 1e-5);
    EXPECT_NEAR(after.z - before.z, 1.0, 1e-5);
    EXPECT_NEAR(after.w - before.w, 1.5, 1e-5);

    for (int state : game::MainSceneRoot::FrozenShaderTimeStates()) {
        if (state == game::MainSceneRoot::kReturnToTitleState)
            continue;  // leaves the main scene
        main->ChangeState(state);
        // Read after the state change, so that only an advance made within the frozen state can
        // alter it.
        const eng::Vector4 held = eng::Shader::GetGlobalVector(id);
        // Tries both ways in: the direct call here and the root's own update in the next frame.
        // The y component grows by the plain frame time, so comparing it alone reveals an advance.
        root->AdvanceShaderTime();
        host.RunFrames(1);
        EXPECT_EQ(eng::Shader::GetGlobalVector(id).y, held.y) << "state " << state;
    }
}

TEST_F(MainSceneRootTest, ReturnToTitleResetsTheScreenClearsEventsAndCanAskForADirectTitle) {
    game::MainSceneRoot* root = BringUpMainSet();
    ASSERT_NE(root, nullptr);
    root->preloadEnabled = true;
    ASSERT_TRUE(host.RunUntil([&] { return root->ready; }, 300));
    std::vector<std::string> screenCalls;
    // Installed after the bring-up, so calls made during start-up are not in the list and its two
    // entries belong to the return.
    game::BootSeams::Current().reapplyDisplayMode = [&] { screenCalls.push_back("display mode"); };
    game::BootSeams::Current().applyPendingView = [&] { screenCalls.push_back("pending view"); };
    game::EventManager& events = *game::EventManager::Instance();
    events.SetPendingEvent("door");
    // Gives the event manager something to clear. The owner is the root itself, which is destroyed
    // on return, so a kept owner would point to a dead object.
    events.SwapEventOwner(root);
    game::SceneRegistry& registry = game::SceneRegistry::Instance();
    auto source = std::make_shared<game::ParameterSet>();
    source->SetInt(game::MainSceneRoot::kDirectTitleKey, 1);
    registry.SetParameters(source);
    // A weak reference, since a shared one held by the test would keep the host alive and the
    // expiry check could not succeed.
    const std::weak_ptr<game::MapObjectHost> mapObjects = root->mapObjects;

    root->ChangeMainSceneState(game::MainSceneRoot::kReturnToTitleState);
    ASSERT_TRUE(host.RunUntil([&] { return registry.GetCurrentName() == "SetA"; }, 300));
    host.RunFrames(2);
    ASSERT_EQ(eng::FindObjectOfType<game::MainSceneRoot>(), nullptr);

    EXPECT_EQ(screenCalls, (std::vector<std::string>{"display mode", "pending view"}));
    ASSERT_NE(registry.GetParameters(), nullptr);
    // The default of -1 separates a missing entry from a stored 0.
    EXPECT_EQ(registry.GetParameters()->GetInt(game::ParameterSet::kIdKey, -1), 0);
    EXPECT_TRUE(events.GetPendingEvent().empty());
    EXPECT_EQ(events.GetEventOwner(), nullptr);
    EXPECT_FALSE(events.IsProcessingEnabled());
    EXPECT_TRUE(mapObjects.expired()) << "the host was released with the root";
    EXPECT_EQ(game::TimerManager::Instance().GetHost(), nullptr);
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
}

TEST_F(BootChainTest, WebDateIsDueOnlyOnALaterDayAndForAnUnreadableStamp) {
    // One second past midnight: the stamp 23:59:59 of the day before is only two seconds old and
    // yet due, which shows that calendar days are compared, not elapsed hours.
    eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2026, 12, 17, 0, 0, 1));
    const std::vector<std::pair<const char*, bool>> cases{
        {"2026-12-16 23:59:59", true},   // yesterday, however late
        {"2026-12-17 00:00:00", false},  // today
        {"2026-12-17 23:00:00", false},  // later today
        {"2027-01-01 00:00:00", false},  // a future stamp
        {"", true},                      // never fetched
        {"yesterday", true},             // unreadable: the earliest date
    };
    for (const auto& [stored, due] : cases) {
        // Every case overwrites the same key, so the stamp has to be read afresh on each call
        // rather than remembered.
        eng::PlayerPrefs::SetString(BootController::kWebTimestampKey, stored);
        EXPECT_EQ(BootController::IsWebDateDue(), due) << "'" << stored << "'";
    }
    EXPECT_TRUE(LogHas("'yesterday' does not read as a date"));
}

}  // namespace
