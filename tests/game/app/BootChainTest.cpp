#include <gtest/gtest.h>

#include "game/menu/grids/GuideHost.h"
#include "game/menu/options/KeyConfigPanel.h"
#include "game/menu/options/OptionsPage.h"
#include "game/menu/options/OptionsScreen.h"
#include "game/menu/options/StatusSummaryPanel.h"
#include "game/menu/party/MemberCommandScreen.h"
#include "game/ui/widgets/IconRow.h"
#include "game/ui/widgets/PlayTimePanel.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/native/sound/VornFake.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/WebFake.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "game/app/BootController.h"
#include "game/app/BootFlowController.h"
#include "game/app/BootScenes.h"
#include "game/app/BootTestSupport.h"
#include "game/app/MainSceneRoot.h"
#include "game/core/ScreenEffect.h"
#include "game/core/SeededGenerator.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/UserSettings.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ColorFilters.h"
#include "game/field/actors/FieldEffect.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/events/IEventListener.h"
#include "game/field/map/MapObjectHost.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/save/OptionsFile.h"
#include "game/state/save/SaveManager.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/script/ScriptException.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetPreloader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/debug/DeveloperSettings.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/fonts/FontManager.h"
#include "game/system/input/InputModeState.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/KeyGuideRegistry.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/BootSceneSetController.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetHost.h"
#include "game/system/sound/SoundEngine.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/sound/SoundPlayback.h"
#include "game/system/text/PromptLabel.h"
#include "game/system/threading/MainThreadDispatcher.h"
#include "game/system/timers/TimerManager.h"
#include "game/system/web/NoticeRequest.h"
#include "game/system/web/PrefsStore.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/debug/DebugSceneRoots.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/managers/UiSceneRoot.h"
#include "game/ui/message/MessageWindow.h"
#include "support/EngineTest.h"

namespace {

using game::BootController;
using game::BootFlowController;

class BootChainTest : public EngineTest {
protected:
    explicit BootChainTest(eng::EngineConfig config = testing_support::DefaultTestConfig())
        : EngineTest(std::move(config)) {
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
    bool LogHas(const std::string& text) { return LogIndex(text) != std::string::npos; }
    // The position of the first console line holding the text; npos when none does.
    std::size_t LogIndex(const std::string& text) {
        const std::vector<eng::LogEntry>& entries = host.engine().console().entries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].text.find(text) != std::string::npos)
                return i;
        return std::string::npos;
    }
    std::vector<std::pair<int, std::string>> steps;
    std::vector<int> routes;
};

TEST_F(BootChainTest, BootsThroughTheWholeChainToTheTitleRouteOnce) {
    game::SaveManager::Instance().Hooks().readUserData = nullptr;
    game::DeveloperSettings::SetEnabled(!game::DeveloperSettings::ReadEnvironment().value_or(false));
    Boot();
    // After the managers, start-up sets up the main-thread hand-off, the user-data restore and the
    // developer tools' switch.
    EXPECT_NE(game::MainThreadDispatcher::Instance(), nullptr);
    EXPECT_TRUE(game::SaveManager::Instance().Hooks().readUserData);
    EXPECT_EQ(game::DeveloperSettings::IsEnabled(),
              game::DeveloperSettings::ReadEnvironment().value_or(false));
    ASSERT_EQ(steps.size(), 21u);
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].first, static_cast<int>(i) + 1);
    EXPECT_EQ(steps[0].second, "UiFader");
    EXPECT_EQ(steps[20].second, "CloudSaveSync");

    ASSERT_TRUE(host.RunUntil([this] { return !routes.empty(); }, 900));
    // The route waits for the opening (90 frames), the data and an idle registry; then it never repeats.
    host.RunFrames(30);
    EXPECT_EQ(routes, std::vector<int>{2});
    EXPECT_EQ(game::SceneRegistry::Instance().GetCurrentName(), "Loading");
    // Each stage once, in this order. The message tables load beside the UI's start (whose part prefabs
    // load one after another): they are loaded before the warm-up, which needs them.
    std::size_t previous = 0;
    for (const char* stage :
         {"managers created", "options applied", "first scene set current", "UI starting in state 0",
          "UI scene: managers initialised", "UI started",
          "UI scene: warm-up message 'ui.warmup' shown in window type 0",
          "UI scene: warm-up message 'ui.warmup' shown in window type 1",
          "UI scene: ready; message-ready flag set", "title route taken", "title music 69 playing"}) {
        const std::size_t at = LogIndex(stage);
        ASSERT_NE(at, std::string::npos) << stage;
        EXPECT_GE(at, previous) << stage;
        previous = at;
    }
    const std::size_t messagesLoaded = LogIndex("message tables loaded");
    ASSERT_NE(messagesLoaded, std::string::npos);
    EXPECT_GT(messagesLoaded, LogIndex("first scene set current"));
    EXPECT_LT(messagesLoaded, LogIndex("UI scene: warm-up message 'ui.warmup' shown in window type 0"));
    // The hub's start-up names the variant's providers it installed, in table order.
    const std::size_t providers = LogIndex("ServiceHub: ");
    ASSERT_NE(providers, std::string::npos);
    const std::string& installed = host.engine().console().entries()[providers].text;
    EXPECT_NE(installed.find("providers of build variant 6 installed: SampleGameRules, BattleIdRemapTable, "
                             "SampleVariantRules"),
              std::string::npos)
        << installed;
    EXPECT_NE(installed.find("NameSetTable, FloatParamsProvider, ModeRulesProvider"), std::string::npos)
        << installed;
    EXPECT_NE(installed.find("FieldCameraParams, IdRemapProvider, AssetNameAdditions, FieldStartRules, "
                             "MarkerTableProvider, KindTableProvider, PartyMapRules, CharacterValueRules, "
                             "ScreenListProvider, RecordSlotsProvider, RecordColumnsProvider, CountProvider"),
              std::string::npos)
        << installed;
    // Every table of the sample, from nothing but the data folder.
    EXPECT_TRUE(LogHas(fmt::format("master data loaded (108 tables, {} records)",
                                   game::MasterData::Instance()->RecordCount())));
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
}

// Start-up links the menus' collection entry to the user data's kind-6 list, keeps a guide registry with the
// UI managers for the input device's changes, and lets a restored save hide the battle menu's sub-panels.
TEST_F(BootChainTest, StartUpLinksTheCollectionEntryTheGuideRegistryAndTheRestoresPanels) {
    Boot();
    const game::PlayModeHook* modes = game::ServiceHub::Instance().Hook<game::PlayModeHook>();
    ASSERT_NE(modes, nullptr);
    std::vector<std::int32_t>& collection = game::UserDataManager::Instance().IntListB();
    collection.clear();
    EXPECT_FALSE(modes->IsMenuEntryEnabled(game::PlayModeHook::kCollectionEntry)) << "an empty collection";
    collection = {3, 4};
    EXPECT_TRUE(modes->IsMenuEntryEnabled(game::PlayModeHook::kCollectionEntry));
    EXPECT_TRUE(modes->IsMenuEntryEnabled(1)) << "the other entries do not follow it";
    collection.clear();
    EXPECT_FALSE(modes->IsMenuEntryEnabled(game::PlayModeHook::kCollectionEntry));

    EXPECT_TRUE(game::KeyGuideRegistry::HasInstance());
    EXPECT_TRUE(game::SaveManager::Instance().Hooks().hideMenuPanels) << "MenuWindowHost::InstallRestoreLink";

    // The menu overlay finds the scene busy while the field's effect director plays an effect.
    EXPECT_FALSE(game::MenuOverlayController::IsSceneBusy()) << "no director";
    auto* director = eng::GameObject::Create("Effects")->AddComponent<game::FieldEffectDirector>();
    director->Initialize();
    EXPECT_FALSE(game::MenuOverlayController::IsSceneBusy()) << "an idle director";
    director->GetPlayer()->Play(eng::GameObject::Create("Entry")->AddComponent<game::FieldEffect>());
    ASSERT_TRUE(host.RunUntil([&] { return !director->IsIdle(); }, 30));
    EXPECT_TRUE(game::MenuOverlayController::IsSceneBusy());
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
}

// Start-up gives the party's parameters their rules (the variant's, or the neutral ones without them), so a
// member's parameters can be read at all (a battle's damage formulas read them), and the natural hit rate is
// the game constant's (0 would make every blow of the party miss).
TEST_F(BootChainTest, AMembersParametersHaveRulesWithTheHitRateOfTheGameConstant) {
    Boot();
    ASSERT_TRUE(host.RunUntil([] { return boot_test::DataReady(); }, 900));
    ASSERT_NE(game::ServiceHub::Instance().GetProvider(game::HubSlot::RulesProviderA), nullptr);
    game::UserDataManager::Instance().Clear();
    game::CharacterCreation::CreateFromMaster(game::MasterData::Instance()->Get<game::CharacterRecord>(1),
                                              "");
    const auto& members = game::UserDataManager::Instance().Characters();
    ASSERT_EQ(members.size(), 1u);
    const game::PartyMemberStatus* status = members.front()->GetParameters();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetNaturalValue(game::ParameterKind::HitRate),
              game::GameConstants::GetInt("MemberHitRate"));
    EXPECT_GT(status->GetNaturalValue(game::ParameterKind::HitRate), 0);
}

TEST_F(BootChainTest, TheTitleMusicPlaysFromTheSampleBanksAndKeepsPlaying) {
    Boot();
    ASSERT_TRUE(host.RunUntil([this] { return LogHas("title music"); }, 900));
    EXPECT_TRUE(game::SoundEngine::IsActive());
    game::SoundManager& sound = *game::SoundManager::Instance();
    EXPECT_EQ(sound.GetMusicChannelSoundId(0), game::SoundManager::kTitleMusicId);
    auto playback = std::dynamic_pointer_cast<game::SoundPlayback>(sound.musicChannels.At(0));
    ASSERT_NE(playback, nullptr);
    ASSERT_TRUE(host.RunUntil([&] { return playback->sound->IsPlaying(); }, 30));
    const auto* created = eng::vorn::VornFake::Current().LastCall("vornBankCreateMusic");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(eng::vorn::VornFake::Current().FindSound(created->created)->item.name, "title");
    EXPECT_EQ(playback->sound->GetName(), "music_title_title.music");

    // Ten seconds later the title still plays, and nothing has gone wrong on the way.
    Frames(600);
    EXPECT_TRUE(sound.IsMusicChannelActive(0));
    EXPECT_TRUE(playback->sound->IsPlaying());
    // Once the title has sat idle for 15 s its attract sequence takes over: music 105 on channel 1.
    ASSERT_TRUE(host.RunUntil([&] { return sound.GetMusicChannelSoundId(1) == 105; }, 900));
    EXPECT_EQ(console().Count(eng::LogType::Exception), 0u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "SoundManager"), 0u);
}

TEST_F(BootChainTest, TheRegistryTableIsInstalledBeforeTheFirstSceneSetIsAskedFor) {
    Boot();
    ASSERT_TRUE(host.RunUntil([] { return game::ObjectRegistry::Instance().HasStore(); }, 30));
    EXPECT_EQ(game::ObjectRegistry::Instance().GetAddress("master", "character"), "master/character");
    EXPECT_EQ(game::ObjectRegistry::Instance().GetAllInGroup("master").size(), 108u);
    EXPECT_FALSE(LogHas("first scene set current")) << "the registry comes first";
}

// A data folder that is not one (no registry table, no sound configuration): start-up fails at its first
// missing file, names it, and loads nothing. (Each boot file missing on its own is the host run's test.)
class BootChainWithoutRegistryTest : public BootChainTest {
protected:
    BootChainWithoutRegistryTest() : BootChainTest(Config()) {}
    static eng::EngineConfig Config() {
        eng::EngineConfig config = testing_support::DefaultTestConfig();
        config.dataRoot = testing_support::SampleDataRoot() / "master";
        return config;
    }
};

TEST_F(BootChainWithoutRegistryTest, AFolderWithoutTheBootFilesFailsAtTheFirstAndLoadsNothing) {
    Boot();
    host.RunFrames(120);
    EXPECT_TRUE(LogHas(
        "Start-up failed at the sound engine: 'sound/engine_config.txt' is missing from the data folder"));
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u) << "a failed start-up stays quiet";
    EXPECT_FALSE(game::ObjectRegistry::Instance().HasStore());
    EXPECT_FALSE(LogHas("master data loaded"));
    EXPECT_TRUE(routes.empty());
}

TEST_F(BootChainTest, TheUiStartsInStateZeroOnceTheFirstSceneSetIsCurrent) {
    Boot();
    game::SceneRegistry& registry = game::SceneRegistry::Instance();
    std::shared_ptr<game::BootSceneSetController> first;
    bool enteredBeforeCurrent = false;
    ASSERT_TRUE(host.RunUntil(
        [&] {
            first = registry.GetCurrentControllerAs<game::BootSceneSetController>();
            if (first == nullptr)
                if (auto pending = std::dynamic_pointer_cast<game::BootSceneSetController>(
                        registry.GetPendingController()))
                    enteredBeforeCurrent |= pending->HasCurrentState();
            return LogHas("UI started");
        },
        300));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(enteredBeforeCurrent);
    EXPECT_TRUE(first->HasCurrentState());
    EXPECT_THROW(first->ChangeState(1), eng::KeyNotFoundException);

    const auto* controller = eng::FindObjectOfType<BootController>();
    EXPECT_EQ(controller->uiCamera, game::CameraManager::Instance()->GetCamera02());
    // The UI roots ran their start: the message window took its speed, and the menu overlay's guide is ready
    // once the interface prefabs have loaded: the field menu is built, closed.
    EXPECT_FLOAT_EQ(game::MessageWindow::Instance()->charInterval, game::MessageWindow::kBaseCharInterval);
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
    const eng::Ref<game::MenuOverlayController>& overlay = game::MenuOverlayController::Instance();
    ASSERT_TRUE(host.RunUntil([&overlay] { return overlay->IsGuideReady(); }, 1200));
    ASSERT_NE(overlay->guideHost(), nullptr);
    EXPECT_FALSE(overlay->guideHost()->IsGuideOpen());
    auto* menu = dynamic_cast<game::GuideHost*>(overlay->guideHost());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->entrySet, (std::vector<int>{1, 3, 5, 7, 9, 2, 10}));
    EXPECT_EQ(menu->pages.size(), 7u) << "pages 0, 1, 2, 3, 5, 7 and 9";
    EXPECT_NE(menu->equipScreens[3].get(), nullptr);
    ASSERT_TRUE(menu->memberCommandPage);
    EXPECT_NE(menu->memberCommandPage->GetComponent<game::MemberCommandScreen>(), nullptr);
    ASSERT_NE(menu->optionsPage.get(), nullptr);
    // The options page's key configuration made its own rows and waits closed.
    game::options::OptionsScreen* options = menu->optionsPage->options.get();
    ASSERT_NE(options, nullptr);
    ASSERT_NE(options->keyConfigPanel.get(), nullptr);
    EXPECT_EQ(options->keyConfigPanel->keyRows.size(), 17u);
    EXPECT_EQ(options->keyConfigPanel->padRows.size(), 6u);
    EXPECT_TRUE(options->keyConfigPanel->isClosed());
    EXPECT_FALSE(options->keyConfigPanel->hasState());
    // The status panel's flag icons come from the sample's icon-row prefab.
    game::StatusSummaryPanel* status = menu->statusPanel.get();
    ASSERT_NE(status, nullptr);
    // Its play-time panel: the captions, and in the sample's build variant (6) the counter with its note.
    game::PlayTimePanel* time = status->view.get();
    ASSERT_NE(time, nullptr);
    EXPECT_TRUE(time->panelRoot->activeSelf());
    EXPECT_EQ(time->captionA->text(), "Time");
    EXPECT_EQ(time->captionB->text(), ":");
    EXPECT_EQ(time->captionC->text(), "Gold");
    EXPECT_EQ(time->noteLabel->text(), "Lantern Road edition");
    EXPECT_TRUE(time->noteObject->activeSelf());
    EXPECT_TRUE(time->counterText->gameObject()->activeSelf());
    status->CreateVariantIcons();
    ASSERT_NE(status->icons.get(), nullptr);
    ASSERT_EQ(status->icons->icons.size(), 4u);
    game::UserDataManager::Instance().Switches()[2] = true;
    status->RefreshIcons();
    EXPECT_TRUE(status->icons->icons[2]->activeSelf());
    EXPECT_FALSE(status->icons->icons[1]->activeSelf());
    game::UserDataManager::Instance().Switches().erase(2);
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
    for (const auto& entry : host.engine().console().entries())
        EXPECT_TRUE(entry.text.find("GuideHost") == std::string::npos &&
                    entry.text.find("MenuOverlayController") == std::string::npos)
            << entry.text;
}

TEST_F(BootChainTest, TheUiSceneComesUpUnderTheFirstSetsHostAndReportsReady) {
    Boot();
    ASSERT_TRUE(host.RunUntil([this] { return LogHas("UI scene: ready"); }, 300));
    auto first = game::SceneRegistry::Instance().GetCurrentControllerAs<game::BootSceneSetController>();
    ASSERT_NE(first, nullptr);
    auto* setHost = dynamic_cast<game::SceneSetHost*>(first->GetRootObject());
    ASSERT_NE(setHost, nullptr);
    EXPECT_TRUE(setHost->IsStarted());
    EXPECT_TRUE(setHost->IsSceneReady(game::BootSceneSetController::kUiSceneName));
    const auto entry = first->FindEntry(game::BootSceneSetController::kUiSceneName);
    ASSERT_NE(entry, nullptr);
    auto* ui = dynamic_cast<game::UiSceneRoot*>(entry->root.get());
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GetOwnerAs<game::SceneSetHost>(), setHost);
    EXPECT_EQ(ui->canvasA->gameObject()->layer(), game::UiSceneRoot::kUiLayer);
    EXPECT_EQ(ui->canvasB->worldCamera(), game::CameraManager::Instance()->GetCamera02().get());
    EXPECT_FALSE(ui->placeholder) << "the managers exist: the placeholder went";
    EXPECT_EQ(game::EventManager::Instance()->MessageReady, 1);
    // The managers in the table's order, and the window warmed up in both types and closed again.
    EXPECT_TRUE(
        LogHas("UI scene: managers initialised (MessageWindow, MessageConfirmWindow, "
               "MessageChoiceWindow, ChoiceListWindow, UiManagerB, ParameterPanelOverlay, "
               "TextPanelOverlay, UiManagerC, BannerOverlayHost, MeasureService, ProviderHolderA, "
               "ProviderHolderB)"));
    const game::MessageWindow& window = *game::MessageWindow::Instance();
    EXPECT_TRUE(window.HasViews());
    EXPECT_EQ(window.GetCurrentView(), window.GetView(1));
    EXPECT_FALSE(window.IsOpen());
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Warning), 0u);
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
}

// The colour-fade filter the screen-colour command drives hangs under the event manager's object, hidden
// until a script shows it: an event tints the screen, then fades the tint out and leaves it hidden again.
TEST_F(BootChainTest, AnEventTintsTheScreenThroughTheColourFilterUnderTheEventManager) {
    class TintListener : public game::IEventListener {
    public:
        void OnEnded(std::int32_t, std::int64_t, std::int64_t) override { ended = true; }
        void OnError(const game::ScriptException& error) override { errors.push_back(error.what()); }
        void OnWarning(const game::ScriptWarningException& warning) override {
            errors.push_back(warning.what());
        }
        bool ended = false;
        std::vector<std::string> errors;
    } listener;
    Boot();
    ASSERT_TRUE(host.RunUntil([this] { return LogHas("UI scene: ready"); }, 300));
    game::EventManager& events = *game::EventManager::Instance();
    auto* overlay = events.gameObject()->GetComponentInChildren<game::ColorFadeFilter>(true);
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
    ASSERT_TRUE(events.StartEvent(
        R"({"Instructions": [
            {"Command": "TintScreen", "ContextKind": 1, "Operands": {"Ints": [40, 0, 80, 128], "Floats": [0]}},
            {"Command": "WaitOneFrame", "ContextKind": 1},
            {"Command": "End", "ContextKind": 1}]})",
        &listener, false));
    ASSERT_TRUE(host.RunUntil([&] { return listener.ended; }, 10));
    EXPECT_TRUE(listener.errors.empty());
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    EXPECT_EQ(overlay->Color(), eng::Color(40 / 255.0f, 0.0f, 80 / 255.0f, 128 / 255.0f));
    EXPECT_TRUE(LogHas("Screen fade: TintScreen over 0 s (colour 40, 0, 80, 128)"));

    listener = TintListener{};
    ASSERT_TRUE(events.StartEvent(
        R"({"Instructions": [
            {"Command": "TintScreen", "ContextKind": 1, "Operands": {"Ints": [0, 0, 0, 0], "Floats": [0.2]}},
            {"Command": "End", "ContextKind": 1}]})",
        &listener, false));
    ASSERT_TRUE(host.RunUntil([&] { return listener.ended; }, 60));
    EXPECT_TRUE(listener.errors.empty());
    EXPECT_FALSE(overlay->gameObject()->activeSelf()) << "faded to clear: hidden";
}

TEST_F(BootChainTest, StartUiSwitchesTheFirstCamerasAndLeavesTheOthersAlone) {
    Boot();
    ASSERT_TRUE(host.RunUntil([this] { return LogHas("UI started"); }, 300));
    game::CameraManager& cameras = *game::CameraManager::Instance();
    const auto active = [&cameras](int entry) {
        return cameras.GetCamera(entry)->gameObject()->activeSelf();
    };
    const std::vector<std::pair<int, bool>> decided{{0, true},  {1, false}, {2, true},  {3, true},
                                                    {4, false}, {5, false}, {14, false}};
    // Every decided camera the other way round, and the others in a mix of states.
    std::vector<bool> others;
    for (int entry = 0; entry < game::BootScenes::kCameraCount; ++entry)
        cameras.GetCamera(entry)->gameObject()->SetActive(entry % 2 == 0);
    for (const auto& [entry, on] : decided)
        cameras.GetCamera(entry)->gameObject()->SetActive(!on);
    for (int entry = 0; entry < game::BootScenes::kCameraCount; ++entry)
        others.push_back(active(entry));
    auto* controller = eng::FindObjectOfType<BootController>();
    controller->uiCamera = nullptr;

    controller->StartUi();
    for (int entry = 0; entry < game::BootScenes::kCameraCount; ++entry) {
        const auto it =
            std::find_if(decided.begin(), decided.end(), [entry](const auto& d) { return d.first == entry; });
        const bool expected = it != decided.end() ? it->second : others[static_cast<std::size_t>(entry)];
        EXPECT_EQ(active(entry), expected) << "entry " << entry;
    }
    EXPECT_EQ(controller->uiCamera, cameras.GetCamera02());
}

TEST_F(BootChainTest, AMissingOptionsFileGivesTheDefaultBindings) {
    game::ConfigManager& config = game::ConfigManager::Instance();
    config.KeyBindings().clear();
    config.DeviceKeyCodes().clear();
    Boot();
    ASSERT_TRUE(host.RunUntil([this] { return LogHas("options applied"); }, 30));
    EXPECT_EQ(game::OptionsFile::WriteBindings(config.KeyBindings()),
              game::OptionsFile::WriteBindings(game::KeyBindingSetup::DefaultKeyTable()));
    EXPECT_FALSE(config.DeviceKeyCodes().empty());
}

TEST_F(BootChainTest, TheStoredOptionsAndSystemDataAreReadAtStartUp) {
    eng::Screen::SetDisplay(1920, 1080, {{1280, 720, 60}, {1920, 1080, 60}});
    Boot();
    // The managers exist now; the boot routine reads the options on its next frame, the boot flow reads both
    // files when it starts.
    game::ConfigManager& config = game::ConfigManager::Instance();
    config.SetDisplayMode(2);
    config.SetCurrentResolution({1280, 720, 60});
    ASSERT_EQ(game::OptionsFile::Instance().Save(), 1);
    config.SetDisplayMode(0);
    config.SetCurrentResolution({1920, 1080, 60});
    game::SystemRecord record;
    record.counters[3] = 5;
    ASSERT_TRUE(game::SystemDataStore::Instance().SaveRecord(record));

    ASSERT_TRUE(host.RunUntil([this] { return LogHas("options applied"); }, 30));
    host.RunFrames(1);
    EXPECT_EQ(config.GetDisplayMode(), 2);
    EXPECT_EQ(eng::Screen::fullScreenMode(), eng::FullScreenMode::FullScreenWindow);
    EXPECT_EQ(eng::Screen::width(), 1280);
    EXPECT_EQ(eng::Screen::height(), 720);

    ASSERT_TRUE(host.RunUntil([this] { return LogHas("master data loaded"); }, 300));
    EXPECT_EQ(game::SystemDataStore::Instance().GetRecord().counters,
              (std::map<std::int32_t, std::int32_t>{{3, 5}}));
}

TEST_F(BootChainTest, ASlotRestoredAtOnceReappliesItsSettingsAndDropsThePendingEvent) {
    Boot();
    ASSERT_TRUE(host.RunUntil([this] { return !routes.empty(); }, 900));
    host.RunFrames(2);
    game::SoundManager& sound = *game::SoundManager::Instance();
    ASSERT_TRUE(sound.IsMusicChannelActive(0)) << "the title music plays";

    // The game as it is saved.
    game::UserSettings& saved = *game::UserDataManager::Instance().GetSettings();
    saved.SetVolumeA(40.0f);
    saved.SetVolumeB(2.0f);
    saved.SetVolumeC(8.0f);
    saved.SetSwitchA(true);
    saved.SetFlagD(false);
    saved.SetOptionF(3);
    saved.SetOptionG(1);
    saved.SetSpeedLevel(72.6f);
    game::SaveManager& saves = game::SaveManager::Instance();
    ASSERT_EQ(saves.SaveToSlot(game::SaveManager::kSpecialSlotA, nullptr, false), 1);
    const game::SaveSlotRecord record = saves.GetSpecialRecordA();

    // Meanwhile everything changed, and an event waits.
    game::UserDataManager::Instance().Clear();
    game::ConfigManager& config = game::ConfigManager::Instance();
    config.SetSwitch2(false);
    config.SetSwitch3(true);
    config.SetSwitch7(true);
    config.SetSavedSettingValue(1);
    config.SetSwitch8(false);
    game::ScreenEffect::SetLevel(50);
    game::EventManager& events = *game::EventManager::Instance();
    events.SetPendingEvent("door");
    events.SwapEventOwner(eng::FindObjectOfType<BootController>());

    saves.ApplySlot(&record);
    eng::vorn::VornFake& fake = eng::vorn::VornFake::Current();
    EXPECT_FLOAT_EQ(fake.FindCategory("master")->volume, 0.4f);
    EXPECT_FLOAT_EQ(fake.FindCategory("music")->volume, 0.2f);
    for (const char* name : {"voice", "ambient", "effect"})
        EXPECT_FLOAT_EQ(fake.FindCategory(name)->volume, 0.8f) << name;
    EXPECT_FLOAT_EQ(fake.FindCategory("system")->volume, 1.0f) << "category 2 is no saved volume";
    EXPECT_TRUE(config.GetSwitch2());
    EXPECT_FALSE(config.GetSwitch3()) << "the settings record's own second switch, off";
    EXPECT_FALSE(config.GetSwitch7());
    EXPECT_EQ(config.GetSavedSettingValue(), 3);
    EXPECT_TRUE(config.GetSwitch8()) << "the pause switch";
    EXPECT_EQ(game::ScreenEffect::GetLevel(), 72) << "the saved level, cut to a whole level";
    EXPECT_TRUE(events.GetPendingEvent().empty());
    EXPECT_EQ(events.GetEventOwner(), nullptr);
    EXPECT_FALSE(sound.IsMusicChannelActive(0)) << "music channel 0 stops at once";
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
    // The sample's start-up notice, unskipped, holds the route too: it goes once both have ended.
    ASSERT_TRUE(host.RunUntil([] { return !BootController::IsShowingNotices(); }, 300));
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

const char* ModeName(eng::FullScreenMode mode) {
    switch (mode) {
        case eng::FullScreenMode::ExclusiveFullScreen:
            return "ExclusiveFullScreen";
        case eng::FullScreenMode::FullScreenWindow:
            return "FullScreenWindow";
        case eng::FullScreenMode::MaximizedWindow:
            return "MaximizedWindow";
        case eng::FullScreenMode::Windowed:
            return "Windowed";
    }
    return "?";
}

// gtest prints a case in listings and failures: the configured mode and the screen it starts from.
void PrintTo(const DisplayCase& c, std::ostream* out) {
    *out << "mode " << c.configuredMode << " from " << ModeName(c.startMode) << ' ' << c.startWidth << 'x'
         << c.startHeight;
}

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

// Brings the main scene set up the way a new game does: once the title set is current, the main mode starts
// (its sub-scenes begin loading with the main scene), the registry settles and installs it; the main root
// then runs its own start-up tasks. The field map's root, absent from the sample, enables the preload.
class MainSceneRootTest : public BootChainTest {
protected:
    // The main scene's own start-up, without the field scene (which drives the main states itself).
    MainSceneRootTest() {
        game::MainSceneRoot::StartupObserver() = [this](int task) { tasks.push_back(task); };
        game::BootScenes::FieldSceneEnabled() = false;
    }
    ~MainSceneRootTest() override {
        game::MainSceneRoot::StartupObserver() = nullptr;
        game::BootScenes::FieldSceneEnabled() = true;
    }

    // `beforeMain` runs once the title set is current, before the main set starts.
    game::MainSceneRoot* BringUpMainSet(const std::function<void()>& beforeMain = nullptr) {
        Boot();
        game::SceneRegistry& registry = game::SceneRegistry::Instance();
        EXPECT_TRUE(host.RunUntil([&] { return registry.GetCurrentName() == "Loading"; }, 900));
        if (beforeMain)
            beforeMain();
        game::MainSceneSetController::StartMainMode();
        host.RunFrames(1);
        EXPECT_TRUE(host.RunUntil([&] { return registry.IsIdle(); }, 300));
        registry.CompleteLoad();
        // As the title's ways out do: the new set starts under a black cover.
        game::UiFader::Instance()->SetColorAndFade(0.0f, eng::Color{0.0f, 0.0f, 0.0f, 1.0f});
        EXPECT_NE(registry.GetCurrentControllerAs<game::MainSceneSetController>(), nullptr);
        host.RunFrames(1);
        return eng::FindObjectOfType<game::MainSceneRoot>();
    }
    std::vector<int> tasks;
};

TEST_F(MainSceneRootTest, RunsTheFiveStartUpTasksInOrderAndWaitsForThePreloadFlag) {
    game::MainSceneRoot* root = BringUpMainSet();
    ASSERT_NE(root, nullptr);
    host.RunFrames(30);
    // Without the field map's go-ahead the sequence holds at task 3.
    EXPECT_EQ(tasks, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(root->ready);
    EXPECT_FALSE(root->WasQuickLoad()) << "the stopwatch stops only in task 3";
    auto main = game::SceneRegistry::Instance().GetCurrentControllerAs<game::MainSceneSetController>();
    EXPECT_EQ(main->CurrentState(), 1);
    EXPECT_EQ(root->GetMainSceneStateTyped(), 1) << "what the field reads";
    EXPECT_FALSE(root->IsSceneOwnerActive()) << "the field waits for the root";

    root->preloadEnabled = true;
    ASSERT_TRUE(host.RunUntil([&] { return root->ready; }, 300));
    EXPECT_EQ(tasks, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(root->IsSceneOwnerActive());
    ASSERT_NE(root->GetFieldHost(), nullptr);
    auto parameters = std::make_shared<game::ParameterSet>();
    root->ChangeMainSceneState(3, parameters);
    EXPECT_EQ(root->GetMainSceneStateTyped(), 3);
    EXPECT_EQ(root->GetStateParameters(), parameters);
    for (const std::string& name : game::MainSceneSetController::Data().sceneNames) {
        const auto entry = main->FindEntry(name);
        if (name == game::MainSceneSetController::kDebugSceneName ||
            name == game::MainSceneSetController::kDebugModesSceneName) {
            EXPECT_EQ(entry, nullptr) << "the developer switch is off: no debug scene";
            continue;
        }
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(entry->loaded) << name;
    }
    EXPECT_TRUE(LogHas("Main scene: ready"));
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
}

// With the developer tools on, the main set's second debug scene comes with its first list and its root
// follows the main state: the overlay's panel stays in the field and the battle, goes in the menu and the
// other states, and the scene's button shows only in state 6.
TEST_F(MainSceneRootTest, TheDebugModesSceneShowsTheOverlayByMainState) {
    ::setenv(game::DeveloperSettings::kEnvironmentVariable, "1", 1);
    game::MainSceneRoot* root = BringUpMainSet();
    ::unsetenv(game::DeveloperSettings::kEnvironmentVariable);
    ASSERT_NE(root, nullptr);
    root->preloadEnabled = true;
    ASSERT_TRUE(host.RunUntil([&] { return root->ready; }, 300));
    ASSERT_TRUE(game::DebugOverlay::HasInstance());
    game::DebugOverlay& overlay = *game::DebugOverlay::Instance();
    auto main = game::SceneRegistry::Instance().GetCurrentControllerAs<game::MainSceneSetController>();
    const auto entry = main->FindEntry(game::MainSceneSetController::kDebugModesSceneName);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->loaded);
    auto* modes = dynamic_cast<game::DebugSceneRootB*>(entry->root.get());
    ASSERT_NE(modes, nullptr);
    host.RunFrames(3);
    EXPECT_FALSE(modes->button->isActiveAndEnabled()) << "the first step hides the button";
    std::uint32_t mask = 0;
    main->SetSceneFlag(mask, game::MainSceneSetController::kDebugModesSceneName, true);
    EXPECT_NE(root->sceneMask & mask, 0u) << "the second step marked the scene at the main root";

    struct Case {
        int state;
        bool panel;
        bool button;
    };
    for (const Case& c : {Case{3, true, false}, Case{5, false, false}, Case{13, true, false},
                          Case{6, true, true}, Case{7, false, false}, Case{3, true, false}}) {
        root->ChangeMainSceneState(c.state);
        EXPECT_EQ(overlay.IsRootVisible(), c.panel) << "state " << c.state;
        EXPECT_EQ(modes->button->isActiveAndEnabled(), c.button) << "state " << c.state;
    }
    // A disabled overlay stays hidden in the field.
    overlay.rootEnabled = false;
    root->ChangeMainSceneState(3);
    EXPECT_FALSE(overlay.IsRootVisible());
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
}

TEST_F(MainSceneRootTest, CountsUnscaledPlayTimeUpToTheCap) {
    ASSERT_NE(BringUpMainSet(), nullptr);
    game::UserDataManager::Instance().SetPlayTime(10.0);
    eng::Time::set_timeScale(0.0f);
    host.SetFrameDuration(0.5);
    host.RunFrames(4);
    EXPECT_NEAR(game::UserDataManager::Instance().GetPlayTime(), 12.0, 1e-6);
    game::UserDataManager::Instance().SetPlayTime(game::UserDataManager::kPlayTimeCap - 0.25);
    host.RunFrames(2);
    EXPECT_EQ(game::UserDataManager::Instance().GetPlayTime(), game::UserDataManager::kPlayTimeCap);
}

TEST_F(MainSceneRootTest, StateFourteenLeadsBackToTheTitleSet) {
    game::MainSceneRoot* root = BringUpMainSet();
    ASSERT_NE(root, nullptr);
    root->preloadEnabled = true;
    ASSERT_TRUE(host.RunUntil([&] { return root->ready; }, 300));
    auto main = game::SceneRegistry::Instance().GetCurrentControllerAs<game::MainSceneSetController>();

    root->ChangeMainSceneState(game::MainSceneRoot::kReturnToTitleState);
    // The main state changes at once, before the return routine has run a frame.
    EXPECT_EQ(main->CurrentState(), game::MainSceneRoot::kReturnToTitleState);
    EXPECT_TRUE(LogHas("returning to the title"));
    game::SceneRegistry& registry = game::SceneRegistry::Instance();
    ASSERT_TRUE(host.RunUntil([&] { return registry.GetCurrentName() == "Loading"; }, 300));
    EXPECT_NE(registry.GetCurrentControllerAs<game::MainSceneRoot::TitleSceneSet>(), nullptr);
    host.RunFrames(2);
    EXPECT_EQ(eng::FindObjectOfType<game::MainSceneRoot>(), nullptr) << "the main scene was unloaded";
    EXPECT_TRUE(LogHas("Main scene: title scene set current"));
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
}

TEST_F(MainSceneRootTest, AppliesThePlayersOptionsAndSwitchesEventsOnOnlyWhenReady) {
    game::MainSceneRoot* root = BringUpMainSet([] {
        game::UserSettings& settings = *game::UserDataManager::Instance().GetSettings();
        settings.SetSwitchA(true);
        settings.SetSwitchB(false);
        settings.SetOptionG(1);
        settings.SetOptionF(7);
        settings.SetFlagA(true);
        settings.SetSpeedLevel(72.6f);
        settings.SetFlagD(false);
        game::ConfigManager::Instance().SetSwitch3(true);
        game::ConfigManager::Instance().SetSwitch7(true);
    });
    ASSERT_NE(root, nullptr);
    const game::ConfigManager& config = game::ConfigManager::Instance();
    EXPECT_TRUE(config.GetSwitch2());
    EXPECT_FALSE(config.GetSwitch3());
    EXPECT_FALSE(config.GetSwitch7());
    EXPECT_TRUE(config.GetSwitch8());
    EXPECT_EQ(config.GetSavedSettingValue(), 7);
    EXPECT_TRUE(game::ScreenEffect::IsSmoothing());
    EXPECT_EQ(game::ScreenEffect::GetLevel(), 73);

    ASSERT_NE(root->mapObjects, nullptr);
    EXPECT_NE(root->spriteEffects, nullptr);
    EXPECT_EQ(game::TimerManager::Instance().GetHost(), root->mapObjects);
    int hostSteps = 0;
    root->mapObjects->AddStep([&hostSteps] { ++hostSteps; });
    host.RunFrames(3);
    EXPECT_EQ(hostSteps, 3) << "the root updates its map-object host every frame";

    game::EventManager& events = *game::EventManager::Instance();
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
        const eng::Vector4 held = eng::Shader::GetGlobalVector(id);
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
    // A frozen frame shown in place of the live layer, and a view set aside by a sequence that needed it
    // centred: the return brings both back.
    game::ScreenManager& screen = game::ScreenManager::Instance();
    eng::Material* material = screen.GetCompositeMaterial();
    ASSERT_NE(material, nullptr) << "the first scene attaches the screen material";
    const int shownTexture = game::ScreenEffect::Ids().mainTexture;
    material->SetTexture(shownTexture, eng::RenderTexture::Create(4, 4, "Frozen"));
    screen.SaveView();
    game::EventManager& events = *game::EventManager::Instance();
    events.SetPendingEvent("door");
    events.SwapEventOwner(root);
    game::SceneRegistry& registry = game::SceneRegistry::Instance();
    auto source = std::make_shared<game::ParameterSet>();
    source->SetInt(game::MainSceneRoot::kDirectTitleKey, 1);
    registry.SetParameters(source);
    const std::weak_ptr<game::MapObjectHost> mapObjects = root->mapObjects;
    // A popup still open under the prefab factory's panel layer goes with the main scene.
    ASSERT_TRUE(game::PrefabFactory::HasInstance());
    ASSERT_TRUE(game::PrefabFactory::Instance()->PanelLayer);
    eng::GameObject* openPopup = eng::GameObject::CreateUI("OpenPopup");
    openPopup->transform()->SetParent(game::PrefabFactory::Instance()->PanelLayer->transform(), false);
    const eng::Ref<eng::GameObject> popupRef = openPopup;

    root->ChangeMainSceneState(game::MainSceneRoot::kReturnToTitleState);
    ASSERT_TRUE(host.RunUntil([&] { return registry.GetCurrentName() == "Loading"; }, 300));
    host.RunFrames(2);
    ASSERT_EQ(eng::FindObjectOfType<game::MainSceneRoot>(), nullptr);

    EXPECT_EQ(material->GetTexture(shownTexture), screen.GetLayerTexture(screen.GetCurrentLayer()));
    EXPECT_FALSE(screen.GetView().saved.has_value());
    ASSERT_NE(registry.GetParameters(), nullptr);
    EXPECT_EQ(registry.GetParameters()->GetInt(game::ParameterSet::kIdKey, -1), 0);
    EXPECT_TRUE(events.GetPendingEvent().empty());
    EXPECT_EQ(events.GetEventOwner(), nullptr);
    EXPECT_FALSE(events.IsProcessingEnabled());
    EXPECT_TRUE(mapObjects.expired()) << "the host was released with the root";
    EXPECT_FALSE(popupRef) << "the factory's open popups are destroyed with the main scene";
    EXPECT_EQ(game::TimerManager::Instance().GetHost(), nullptr);
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
}

// The chain loads the fonts first, before the master data, and reports them; the seeded generator and the
// input-mode holder are reset and started by the chain itself.
TEST_F(MainSceneRootTest, TheChainLoadsTheFontsFirstAndSetsUpItsLeastForms) {
    game::MainSceneRoot* root = BringUpMainSet();
    ASSERT_NE(root, nullptr);
    root->preloadEnabled = true;
    ASSERT_TRUE(host.RunUntil([&] { return root->ready; }, 300));

    const std::size_t fonts = LogIndex("fonts of language 2 loaded (3 bundles read, 5 fonts found)");
    ASSERT_NE(fonts, std::string::npos);
    EXPECT_LT(fonts, LogIndex("master data loaded"));
    ASSERT_TRUE(game::FontManager::HasInstance());
    EXPECT_EQ(game::FontManager::Instance()->GetDefaultFont()->name(), "kestrel-c");
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Warning, "FontBundleLoader"), 0u);
    // Manager step 13 reset the seeded generator: its vectors zeroed, its factor 1, its two states built.
    const game::SeededGenerator& generator = game::SeededGenerator::Current();
    EXPECT_EQ(generator.GetFactor(), 1.0f);
    EXPECT_EQ(generator.GetFirst(), eng::Vector3{});
    ASSERT_NE(generator.GetMachine(), nullptr);
    EXPECT_NO_THROW(generator.GetMachine()->ChangeState(1));
    EXPECT_THROW(generator.GetMachine()->ChangeState(game::SeededGenerator::kStateCount),
                 eng::KeyNotFoundException);
    // The boot flow set the input-mode holder's start flag.
    ASSERT_TRUE(game::InputModeState::HasInstance());
    EXPECT_TRUE(game::InputModeState::Instance()->IsStarted());
    EXPECT_TRUE(LogHas("FieldViewManager: initialised")) << "start-up sets the field view manager up";
    EXPECT_TRUE(game::AssetPathTable::IsBuilt()) << "start-up builds the asset path table itself";
    // The battle's preload reads the asset sets of the run context.
    ASSERT_TRUE(game::AssetPreloader::AssetSets());
    ASSERT_NE(game::SharedContext::GetCurrent(), nullptr);
    EXPECT_EQ(game::AssetPreloader::AssetSets()(), &game::SharedContext::GetCurrent()->assetSets);
    EXPECT_TRUE(LogHas("NameMapTable: the common interface assets are loaded"))
        << "the main routine waits for the common interface assets";
    EXPECT_EQ(host.engine().console().Count(eng::LogType::Exception), 0u);
}

// The loading gate is the prompt label: start-up sets it up before the tables load, shows it in style 1 once
// they are there, and the main scene's ready step puts it back to style 0.
TEST_F(MainSceneRootTest, StartUpShowsThePromptOnceTheTablesExistAndTheMainSceneResetsIt) {
    game::MainSceneRoot* root = BringUpMainSet([] {
        ASSERT_TRUE(game::PromptLabel::HasInstance());
        const game::PromptLabel& prompt = *game::PromptLabel::Instance();
        ASSERT_TRUE(prompt.GetLabel());
        EXPECT_EQ(prompt.GetStyleIndex(), 1);
        EXPECT_TRUE(prompt.GetLabel()->gameObject()->activeInHierarchy());
        EXPECT_EQ(prompt.GetLabel()->text(), "Press any key");
    });
    ASSERT_NE(root, nullptr);
    root->preloadEnabled = true;
    ASSERT_TRUE(host.RunUntil([&] { return root->ready; }, 300));
    const game::PromptLabel& prompt = *game::PromptLabel::Instance();
    EXPECT_EQ(prompt.GetStyleIndex(), 0);
    EXPECT_FALSE(prompt.GetLabel()->gameObject()->activeSelf());
    EXPECT_EQ(prompt.GetLabel()->text(), "");
}

// Start-up asks for the web notice once it is due: the answer lands in the player preferences, and the
// notice is not due again until the next day.
TEST_F(BootChainTest, StartUpFetchesTheDueWebNoticeThroughTheWebClient) {
    eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2026, 12, 17, 9, 30, 0));
    eng::Application::set_internetReachability(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The query carries the build variant, which start-up sets: the notice's address is answered whatever
    // its query, and checked once the variant is known.
    eng::WebFake::SetResponder([](const eng::SentWebRequest& sent) {
        eng::WebResponse answer;
        if (sent.url.starts_with(game::NoticeRequest::kNoticeAddress)) {
            answer.code = 200;
            answer.body = R"({"id":3,"revision":"5","languages":["english"]})";
        } else {
            answer.networkError = true;
            answer.error = "not the notice's address";
        }
        return answer;
    });
    EXPECT_TRUE(BootController::IsWebDateDue()) << "never fetched";
    Boot();
    ASSERT_TRUE(
        host.RunUntil([] { return game::PrefsStore::GetInt(game::PrefsStore::keyNoticeId, 0) == 3; }, 120))
        << "start-up never fetched the notice";
    ASSERT_EQ(eng::WebFake::sent().size(), 1u);
    EXPECT_EQ(eng::WebFake::sent()[0].method, "GET");
    EXPECT_EQ(eng::WebFake::sent()[0].url,
              std::string(game::NoticeRequest::kNoticeAddress) + game::NoticeRequest::GetQueryText());
    EXPECT_EQ(game::PrefsStore::GetString(game::PrefsStore::keyNoticeLanguages, ""), "english,");
    // What the notice keeps is what the daily check reads: fetched today, so not due until tomorrow.
    EXPECT_FALSE(BootController::IsWebDateDue());
    eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2026, 12, 18, 0, 0, 0));
    EXPECT_TRUE(BootController::IsWebDateDue());
}

// Offline, the host's own case, start-up sends nothing and stores nothing, so the next start asks again.
TEST_F(BootChainTest, StartUpOfflineSendsNoNoticeAndStaysDue) {
    eng::SystemClock::SetFixedNow(eng::SystemClock::Ticks(2026, 12, 17, 9, 30, 0));
    Boot();
    host.RunFrames(120);
    EXPECT_TRUE(eng::WebFake::sent().empty());
    EXPECT_EQ(game::PrefsStore::GetString(game::PrefsStore::keyFetchTime, ""), "");
    EXPECT_EQ(game::PrefsStore::GetInt(game::PrefsStore::keyNoticeId, 0), 0);
    EXPECT_TRUE(BootController::IsWebDateDue());
}

TEST_F(BootChainTest, WebDateIsDueOnlyOnALaterDayAndForAnUnreadableStamp) {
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
        eng::PlayerPrefs::SetString(game::PrefsStore::keyFetchTime, stored);
        EXPECT_EQ(BootController::IsWebDateDue(), due) << "'" << stored << "'";
    }
    EXPECT_TRUE(LogHas("'yesterday' does not read as a date"));
}

}  // namespace
