#include "game/app/BootController.h"
#include "game/battle/apply/SavedCharacterEffect.h"
#include "game/battle/time/DefaultBattleRules.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/Instantiate.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Display.h"
#include "engine/render/Texture2D.h"
#include "game/app/BootProgress.h"
#include "game/app/BootScenes.h"
#include "game/app/GameBuildVariant.h"
#include "game/app/SamplePrefabs.h"
#include "game/app/SampleSharedRules.h"
#include "game/battle/ai/AiTargetRules.h"
#include "game/battle/ai/BehaviourSeams.h"
#include "game/battle/ai/ConditionTakeOverInstaller.h"
#include "game/battle/ai/FixedActionBehaviour.h"
#include "game/battle/ai/PartyInputBehaviour.h"
#include "game/battle/core/BattleModeAdapter.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/effects/BattleEffectLauncher.h"
#include "game/battle/effects/BattleUnitAssembly.h"
#include "game/battle/script/BattleScriptCommands.h"
#include "game/battle/script/SlotCommandTable.h"
#include "game/battle/tasks/BattleActionTaskFactory.h"
#include "game/battle/time/BattleImplementations.h"
#include "game/battle/time/BattleTimeSystemA.h"
#include "game/battle/units/KnockOutViewSteps.h"
#include "game/battle/windows/GameBattleRuleSetProvider.h"
#include "game/battle/windows/WorldToUiPlacement.h"
#include "game/core/SeededGenerator.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/BuildVariantHolder.h"
#include "game/data/hooks/HubSlot.h"
#include "game/data/hooks/ProviderClass.h"
#include "game/data/hooks/RulesProviderA.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/VariantTypes.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterData.h"
#include "game/event/commands/ObjectCommandTable.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/view/FieldSceneSeams.h"
#include "game/field/view/FieldViewManager.h"
#include "game/menu/lists/BattleMenuRoot.h"
#include "game/state/chart/ChartAssetCache.h"
#include "game/state/chart/ChartBuilder.h"
#include "game/state/owned/ProgressionRules.h"
#include "game/state/party/CharacterJobs.h"
#include "game/state/party/GameProgressionRules.h"
#include "game/state/party/GameRewardRules.h"
#include "game/state/save/CloudSaveSync.h"
#include "game/state/save/FieldLocationSaving.h"
#include "game/state/save/OptionsFile.h"
#include "game/state/save/UserDataRestore.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/assets/RegistryTable.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/SharedRuleRegistry.h"
#include "game/system/config/VariantImplSelector.h"
#include "game/system/debug/DebugValueStore.h"
#include "game/system/debug/DeveloperSettings.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/platform/PlatformService.h"
#include "game/system/scenes/BattleScreenSeams.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetBSeams.h"
#include "game/system/scenes/SceneSetHost.h"
#include "game/system/sound/SoundEngine.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/threading/MainThreadDispatcher.h"
#include "game/system/timers/TimerManager.h"
#include "game/system/web/NoticeRequest.h"
#include "game/system/web/PrefsStore.h"
#include "game/system/web/WebClient.h"
#include "game/ui/debug/DebugOverlay.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/managers/ScreenViewSeams.h"
#include "game/ui/managers/StartupNoticeSequence.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/widgets/TagSpriteSource.h"

namespace game {

namespace {

// Names, in table order, the built-in provider classes of the running variant: the ones the hub installed.
void LogInstalledProviders() {
    const std::int32_t variant = BuildVariantHolder::Instance().GetVariantId();
    std::vector<std::string_view> names;
    for (const ProviderClass& providerClass : BuiltInProviderClasses())
        if (const auto provider = providerClass.create();
            provider != nullptr && provider->VariantId() == variant)
            names.emplace_back(providerClass.name);
    BootProgress::Instance().Reached(fmt::format("ServiceHub: {} providers of build variant {} installed: {}",
                                                 names.size(), variant, fmt::join(names, ", ")));
}
// The field menu's overlay reaches the screen manager while it exists: the backdrop is its capture of the
// shown picture (named, owned by the overlay), the pending view its own. A scripted actor is busy while the
// field's effect director plays an effect (an encounter's entry, a script's screen effect).
// A screen view fitter's material is the screen manager's screen material.
void InstallScreenViewLinks() {
    ScreenViewSeams& seams = ScreenViewSeams::Current();
    seams.setScreenMaterial = [](eng::Material* material) {
        ScreenManager::Instance().SetCompositeMaterial(material);
    };
}

void InstallMenuOverlayLinks() {
    MenuOverlaySeams& seams = MenuOverlaySeams::Current();
    seams.captureBackdrop = [](const std::string& name) -> eng::Object* {
        if (!ScreenManager::HasInstance())
            return nullptr;
        eng::Texture2D* picture = ScreenManager::Instance().CaptureScreen();
        if (picture != nullptr)
            picture->set_name(name);
        return picture;
    };
    seams.applyPendingView = [] {
        if (ScreenManager::HasInstance())
            ScreenManager::Instance().ApplyPendingView();
    };
    seams.isSceneBusy = [] {
        return FieldEffectDirector::HasInstance() && !FieldEffectDirector::Instance()->IsIdle();
    };

    // The field scene reaches the overlay for its menu state: the transitions (mode -1 the backdrop's
    // release), the backdrop's capture, the menu's opening (with the field's flag as its id) and closing.
    FieldSceneSeams& field = FieldSceneSeams::Current();
    const auto overlay = []() -> MenuOverlayController* {
        return MenuOverlayController::HasInstance() ? MenuOverlayController::Instance().get() : nullptr;
    };
    field.focusWait = [overlay](std::int32_t mode) -> TaskPtr {
        MenuOverlayController* controller = overlay();
        if (controller == nullptr)
            return nullptr;
        return CoroutineTask::Create(mode < 0 ? controller->LeaveBackdropRoutine()
                                              : controller->TransitionRoutine(mode));
    };
    field.focusWaitWithData = [overlay](const std::string& key, std::int32_t value) -> TaskPtr {
        MenuOverlayController* controller = overlay();
        return controller != nullptr ? CoroutineTask::Create(controller->EnterBackdropRoutine(key, value))
                                     : nullptr;
    };
    field.notifyFieldOverlay = [overlay](bool flag) {
        if (MenuOverlayController* controller = overlay())
            controller->ShowGuideFor(flag ? 1 : 0);
    };
    field.closeFocusGuide = [overlay] {
        if (MenuOverlayController* controller = overlay())
            controller->CloseGuide();
    };
}

// The rules of a party member's parameters that a game without its own variant's rules uses: the neutral
// answers of the base, but for the natural hit rate, which the game constant gives (absent: 0, and every
// blow of the party misses).
class NeutralMemberRules final : public RulesProviderA {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t GetBase16(const OwnedCharacter* /*owner*/) const override {
        return GameConstants::GetInt(kHitRateKey);
    }
};

// The behaviours reach the battle menu host while it exists: its existence, its hide switch (the automatic
// battle's switch), the unit its window shows and closing the window.
void InstallBehaviourMenuLinks() {
    BehaviourSeams& seams = BehaviourSeams::Current();
    const auto host = []() -> MenuWindowHost* {
        return MenuWindowHost::HasInstance() ? MenuWindowHost::Instance().get() : nullptr;
    };
    seams.menuHostExists = [host] { return host() != nullptr; };
    seams.menuIsOpen = [host] { return host() != nullptr && host()->IsOpen(); };
    seams.menuCurrentView = [host]() -> BattleUnit* {
        return host() != nullptr ? host()->GetCurrentView() : nullptr;
    };
    seams.closeMenu = [host] {
        if (MenuWindowHost* menu = host())
            menu->CloseMenu();
    };
}

// What start-up waits for in the controller's routines, as the host tells a run that ended before them.
constexpr const char* kWaitLoader = "the asset loader to start";
constexpr const char* kWaitRegistry = "the registry table to load";
constexpr const char* kWaitFirstScene = "the first scene set to load";
constexpr const char* kWaitUi = "the UI to start";
constexpr const char* kWaitUiScene = "the UI scene to report ready";

void Keep(const eng::Ref<eng::GameObject>& object) {
    if (object)
        eng::Object::DontDestroyOnLoad(object.get());
}

SceneSetController& CurrentController() {
    const std::shared_ptr<SceneSetController> controller = SceneRegistry::Instance().GetCurrentController();
    if (controller == nullptr)
        throw eng::NullReferenceException("BootController: no scene set is current");
    return *controller;
}

void SetCameraActive(CameraManager& cameras, std::int32_t index, bool active) {
    const eng::Ref<eng::Camera>& camera = cameras.GetCamera(index);
    camera->gameObject()->SetActive(active);
}
}  // namespace

void BootController::Awake() {
    eng::Application::set_targetFrameRate(kFrameRate);
    Log::Init();
    // The first scene could not be put together (a file it reads is missing): nothing after it can work.
    if (BootProgress::Instance().HasFailed())
        return;
    InitManagers();
    // Once the managers exist: the main-thread hand-off, the save manager's restore of user data and its
    // field location block, the inline icons' sprite source, the number popups' canvas conversion, the
    // store's character reset, the battle's party-input behaviour (the one build variant implementation C
    // hands a party member by default) and gauge time system, and the developer tools, which stay off
    // unless the developer's environment turns them on.
    MainThreadDispatcher::EnsureInstance();
    UserDataRestore::Install();
    FieldLocationSaving::Install();
    MenuWindowHost::InstallRestoreLink();
    TagSpriteSource::Install();
    DefaultBattleRules::InstallStatusSpriteGroups();
    WorldToUiPlacement::InstallPopupCanvas();
    CharacterJobs::InstallReset();
    UserDataManager::InstallCollectionCount();
    PartyInputBehaviour::Register();
    AiTargetRules::Register();
    ConditionTakeOverInstaller::Register();
    KnockOutViewSteps::Register();
    FixedActionBehaviour::Register();
    BattleTimeSystemA::Register();
    BattleUnitAssembly::Register();
    BattleEffectLauncher::Register();
    BattleScriptCommands::Register();
    SlotCommandTable::Register();
    ObjectCommandTable::Register();
    BattleModeAdapter::InstallMenuHostLinks();
    BattleObjectSpawner::InstallEncounterSeams();
    InstallBehaviourMenuLinks();
    InstallMenuOverlayLinks();
    InstallScreenViewLinks();
    lists::BattleMenuRoot::InstallCommandRequests();
    BattleScreenSeams& screen = BattleScreenSeams::Current();
    screen.setDisplayModeDefault = [] { ScreenManager::Instance().SetDisplayModeDefault(); };
    screen.setDisplayMode = [](bool mode) { ScreenManager::Instance().SetDisplayMode(mode, false); };
    screen.stashView = [] { ScreenManager::Instance().SaveView(); };
    screen.clearLayer = [](std::int32_t layer) { ScreenManager::Instance().ClearLayer(layer); };
    screen.overlayObject = []() -> eng::Object* { return ScreenManager::Instance().GetOverlayObject(); };
    screen.setOverlayVisible = [](bool visible) { ScreenManager::Instance().SetOverlayVisible(visible); };
    SceneSetBSeams::Current().buildChart = [] {
        ChartAssetCache::Instance().StartFixedLoads();
        ChartBuilder::BuildShared();
    };
    SceneSetBSeams::Current().releaseChart = [] {
        ChartAssetCache::Instance().Release();
        ChartBuilder::Shared().Release();
    };
    BattleImplementations::Register();
    // Variant 6's battle rules, offered after the default rules the line above offers, so they win there.
    // The selection is made now as well as at each battle's preparation: the main scene sets the battle up
    // (its time system among it) before the first battle prepares, and asks the variant's rules for it.
    GameBattleRuleSetProvider::Register();
    VariantSelectorD::InitD();
    BattleActionTaskFactory::Register();
    SavedCharacterEffect::Install();
    DeveloperSettings::SetEnabled(DeveloperSettings::Requested());
    if (DeveloperSettings::IsEnabled() && !DebugOverlay::HasInstance())
        BootScenes::AddDebugOverlay();
    if (DeveloperSettings::IsEnabled())
        BootScenes::RegisterDebugScenes();
}

const std::vector<BootController::ManagerStep>& BootController::ManagerSteps() {
    // The order is fixed: later managers read what earlier ones set up (the variant id from step 2, the
    // platform language from step 4, the configured language from step 6, the loader's tables from step 8).
    static const std::vector<ManagerStep> steps{
        {1, "UiFader",
         [](BootController&) {
             UiFader::Instance()->CrossFadeToColor(0.0f, eng::Color{0, 0, 0, 0});
         }},
        {2, "BuildVariantHolder", [](BootController&) { SelectGameVariant(); }},
        {3, "kept objects",
         [](BootController& self) {
             Keep(self.keptObjectA);
             Keep(self.keptObjectC);
             Keep(self.keptObjectB);
             Keep(self.keptObjectD);
         }},
        {4, "PlatformService", [](BootController&) { PlatformService::Instance()->Boot(); }},
        {5, "ServiceHub",
         [](BootController&) {
             ServiceHub::Instance().InstallProviders();
             LogInstalledProviders();
             InstallMemberRulesFallback();
             // The shared rules follow the providers just installed: the sample's own, unless whoever
             // started the engine offered others first.
             if (VariantTypes<SharedRuleProvider>::All().empty())
                 VariantTypes<SharedRuleProvider>::Register<SampleSharedRules>();
             SharedRuleRegistry::Instance().Init();
         }},
        {6, "ConfigManager",
         [](BootController&) {
             ConfigManager::Instance().SetLanguageFromPlatform(
                 PlatformService::Instance()->GetGameLanguage());
         }},
        {7, "SceneRegistry", [](BootController&) { SceneRegistry::Instance(); }},
        {8, "AssetLoader", [](BootController&) { AssetLoader::Instance()->Init(); }},
        {9, "MasterData", [](BootController&) { MasterData::Instance()->Initialize(); }},
        {10, "UiFader", [](BootController&) { UiFader::Instance()->Init(); }},
        {11, "MessageTable", [](BootController&) { MessageTable::Instance()->Reset(); }},
        {12, "SoundManager", [](BootController&) { SoundManager::Instance()->Initialize(); }},
        {13, "SeededGenerator", [](BootController&) { SeededGenerator::Current().Init(); }},
        {14, "EventManager", [](BootController&) { EventManager::Instance()->SetCommandTable(); }},
        {15, "ScriptVariables", [](BootController&) { ScriptVariables::Instance().Clear(); }},
        {16, "DebugValueStore", [](BootController&) { DebugValueStore::Instance(); }},
        {17, "VariantImplSelector B",
         [](BootController&) {
             // The game's reward and progression rules, unless whoever started the engine offered others.
             if (VariantTypes<VariantImplB>::All().empty())
                 VariantTypes<VariantImplB>::Register<GameRewardRules>();
             VariantImplSelector::InitB();
         }},
        {18, "VariantImplSelector A",
         [](BootController&) {
             if (VariantTypes<VariantImplA>::All().empty())
                 VariantTypes<VariantImplA>::Register<GameProgressionRules>();
             ProgressionRules::InitSelector();
         }},
        {19, "SharedContext", [](BootController&) { SharedContext::Instance(); }},
        {20, "TimerManager", [](BootController&) { TimerManager::Instance().Init(); }},
        {21, "CloudSaveSync", [](BootController&) { CloudSaveSync::Instance()->Init(); }},
    };
    return steps;
}

std::function<void(int, const char*)>& BootController::StepObserver() {
    static std::function<void(int, const char*)> observer;
    return observer;
}

void BootController::InitManagers() {
    for (const ManagerStep& step : ManagerSteps()) {
        if (StepObserver())
            StepObserver()(step.number, step.manager);
        step.run(*this);
    }
    BootProgress& progress = BootProgress::Instance();
    progress.Reached(fmt::format("managers created ({} steps, build variant {})", kManagerStepCount,
                                 ConfigManager::GetVariantId()));
    progress.Reached(fmt::format("sound manager ready ({} categories{})",
                                 SoundManager::Instance()->categories.GetCount(),
                                 SoundEngine::IsActive() ? "" : ", no sound device"));
    StartCoroutine(BootRoutine());
}

eng::Routine BootController::BootRoutine() {
    co_yield nullptr;
    OptionsFile::Instance().Load();
    ApplyDisplaySettings();
    const eng::Resolution size = ConfigManager::Instance().GetCurrentResolution();
    BootProgress& progress = BootProgress::Instance();
    progress.Reached(fmt::format("options applied (window mode {}, {}x{})",
                                 ConfigManager::Instance().GetDisplayMode(), size.width, size.height));
    // The web notice is asked for at most once a day; its answer waits in the player preferences for the
    // system menu, so nothing here waits for it.
    if (IsWebDateDue())
        StartWebRequest();
    progress.BeginWait(kWaitLoader);
    while (!AssetLoader::Instance()->IsInitialized())
        co_yield nullptr;
    progress.EndWait(kWaitLoader);
    co_yield LoadRegistryTableRoutine();
    // Without the registry table no asset can be found by name: nothing after this step could work.
    if (!ObjectRegistry::Instance().HasStore())
        co_return;
    RequestFirstSceneSet();
    co_yield WaitFirstSceneRoutine();
    bootFinished_ = true;
    progress.Reached(fmt::format("first scene set current ({})", SceneRegistry::Instance().GetCurrentName()));
    // Only now: starting the UI changes the state of the first scene set, which has just become current.
    StartUi();
}

void BootController::SelectGameVariant() {
    // The game's own variant, unless whoever started the engine registered another first.
    if (VariantTypes<BuildVariantSource>::All().empty())
        VariantTypes<BuildVariantSource>::Register<GameBuildVariant>();
    BuildVariantHolder::Instance().Init();
}

void BootController::InstallMemberRulesFallback() {
    // A party member's parameters ask the rules slot: without a variant's rules, the neutral ones.
    if (ServiceHub::Instance().GetProvider(HubSlot::RulesProviderA) == nullptr)
        ServiceHub::Instance().SetProvider(HubSlot::RulesProviderA, std::make_shared<NeutralMemberRules>());
}

eng::Routine BootController::LoadRegistryTableRoutine() {
    BootProgress& progress = BootProgress::Instance();
    // Named before a load is asked for that could only add the loader's own line.
    if (!BootProgress::HasFile(kRegistryTableAddress)) {
        progress.Fail("the registry table", BootProgress::MissingFile(kRegistryTableAddress, ".json"));
        co_return;
    }
    progress.BeginWait(kWaitRegistry);
    AssetLoader::Instance()->LoadAs<eng::TextAsset>(kRegistryTableAddress);
    // A load that failed is dropped by the loader: stop waiting rather than wait for ever.
    while (!AssetLoader::Instance()->IsLoaded(kRegistryTableAddress) &&
           AssetLoader::Instance()->IsLoading(kRegistryTableAddress))
        co_yield nullptr;
    progress.EndWait(kWaitRegistry);
    eng::TextAsset* asset = AssetLoader::Instance()->IsLoaded(kRegistryTableAddress)
                                ? AssetLoader::Instance()->Get<eng::TextAsset>(kRegistryTableAddress)
                                : nullptr;
    if (asset == nullptr) {
        progress.Fail("the registry table", BootProgress::MissingFile(kRegistryTableAddress, ".json"));
        co_return;
    }
    std::unique_ptr<RegistryStore> store;
    try {
        store = RegistryTable::Parse(asset->text());
    } catch (const std::exception& e) {
        progress.Fail("the registry table",
                      fmt::format("'{}.json' does not read: {}", kRegistryTableAddress, e.what()));
        co_return;
    }
    ObjectRegistry::Instance().SetStore(std::move(store));
}

void BootController::RequestFirstSceneSet() {
    // A missing opening is named here, once, rather than after the loader's and the boot flow's own lines.
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (registry.Contains(kFirstAssetGroup, kFirstAssetName)) {
        const std::string address = registry.GetAddress(kFirstAssetGroup, kFirstAssetName);
        if (!BootProgress::HasFile(address))
            BootProgress::Instance().Fail("the opening", BootProgress::MissingFile(address, ".json"));
    }
    AssetLoader::Instance()->TryLoadByName<eng::TextAsset>(kFirstAssetGroup, kFirstAssetName, true);
    SceneRegistry::Instance().LoadScene<FirstSceneSet>();
}

eng::Routine BootController::WaitFirstSceneRoutine() {
    const std::string address = ObjectRegistry::Instance().HasStore() &&
                                        ObjectRegistry::Instance().Contains(kFirstAssetGroup, kFirstAssetName)
                                    ? ObjectRegistry::Instance().GetAddress(kFirstAssetGroup, kFirstAssetName)
                                    : std::string();
    // An opening the registry does not list, or whose load failed, is not waited for: the boot flow then
    // finds no opening and says so.
    BootProgress& progress = BootProgress::Instance();
    progress.BeginWait(kWaitFirstScene);
    while (!address.empty() && !AssetLoader::Instance()->IsLoaded(address) &&
           AssetLoader::Instance()->IsLoading(address))
        co_yield nullptr;
    while (!SceneRegistry::Instance().IsIdle())
        co_yield nullptr;
    progress.EndWait(kWaitFirstScene);
    SceneRegistry::Instance().CompleteLoad();
}

eng::FullScreenMode BootController::MapDisplayMode(std::int32_t configuredMode) {
    switch (configuredMode) {
        case ConfigManager::kExclusiveFullScreen:
            return eng::FullScreenMode::ExclusiveFullScreen;
        case ConfigManager::kFullScreenWindow:
            return eng::FullScreenMode::FullScreenWindow;
        default:
            return eng::FullScreenMode::Windowed;
    }
}

void BootController::ApplyDisplaySettings() {
    const ConfigManager& config = ConfigManager::Instance();
    const eng::Resolution configured = config.GetCurrentResolution();
    const eng::FullScreenMode mode = MapDisplayMode(config.GetDisplayMode());
    const eng::Resolution current = eng::Screen::currentResolution();
    eng::Debug::Log(fmt::format("Display system width: {}", eng::Display::systemWidth()));
    eng::Debug::Log(fmt::format("Display system height: {}", eng::Display::systemHeight()));
    eng::Debug::Log(fmt::format("Current resolution width: {}", current.width));
    eng::Debug::Log(fmt::format("Current resolution height: {}", current.height));
    eng::Debug::Log(fmt::format("Configured width: {}", configured.width));
    eng::Debug::Log(fmt::format("Configured height: {}", configured.height));
    eng::Debug::Log(fmt::format("Chosen screen mode: {}", static_cast<int>(mode)));
    eng::Debug::Log(fmt::format("Current screen mode: {}", static_cast<int>(eng::Screen::fullScreenMode())));
    if (eng::Screen::fullScreenMode() == mode && current.width == configured.width &&
        current.height == configured.height)
        return;
    SetResolution(mode);
}

void BootController::SetResolution(eng::FullScreenMode mode) {
    const eng::Resolution configured = ConfigManager::Instance().GetCurrentResolution();
    switch (mode) {
        case eng::FullScreenMode::ExclusiveFullScreen:
            eng::Screen::SetResolution(eng::Display::systemWidth(), eng::Display::systemHeight(), mode, 0);
            break;
        case eng::FullScreenMode::FullScreenWindow:
        case eng::FullScreenMode::Windowed:
            eng::Screen::SetResolution(configured.width, configured.height, mode, 0);
            break;
        default:
            break;
    }
}

void BootController::StartUi() {
    CameraManager& cameras = *CameraManager::Instance();
    SetCameraActive(cameras, 0, true);
    SetCameraActive(cameras, 1, false);
    SetCameraActive(cameras, 2, true);
    SetCameraActive(cameras, 3, true);
    SetCameraActive(cameras, 4, false);
    SetCameraActive(cameras, 5, false);
    SetCameraActive(cameras, 14, false);
    CurrentController().ChangeState(0);
    uiCamera = cameras.GetCamera02();
    StartCoroutine(UiStartRoutine());
}

eng::Routine BootController::UiStartRoutine() {
    BootProgress::Instance().Reached(fmt::format("UI starting in state {} of {}",
                                                 CurrentController().CurrentState(),
                                                 SceneRegistry::Instance().GetCurrentName()));
    BootProgress::Instance().BeginWait(kWaitUi);
    const eng::Ref<MenuOverlayController>& overlay = MenuOverlayController::Instance();
    overlay->StartCoroutine(overlay->StartupRoutine());
    FieldViewManager::Instance().Init();
    MessageWindow::Instance()->Initialize();
    co_yield FieldViewManager::Instance().StartupRoutine();
    SamplePrefabs::RegisterParts();
    SamplePrefabs::RegisterField();
    SamplePrefabs::RegisterBattle();
    co_yield PrefabFactory::Instance()->StartupRoutine();
    co_yield PreloadWaitRoutine();
}

eng::Routine BootController::PreloadWaitRoutine() {
    while (CurrentController().IsPreloading())
        co_yield nullptr;
    SceneSetController& controller = CurrentController();
    controller.RunPreload();
    BootProgress::Instance().EndWait(kWaitUi);
    BootProgress::Instance().Reached(
        fmt::format("UI started ({} preloaded scenes)", controller.EntryCount()));
    // The set's scenes are up: a UI scene that shows itself late may go on. It reports ready once it has
    // warmed the message window up.
    if (auto* host = dynamic_cast<SceneSetHost*>(controller.GetRootObject())) {
        host->SetStarted(true);
        if (!host->sceneNames.empty() && controller.FindEntry(FirstSceneSet::kUiSceneName) != nullptr)
            host->StartCoroutine(UiSceneReadyRoutine(host));
    }
    co_yield nullptr;
}

eng::Routine BootController::UiSceneReadyRoutine(SceneSetHost* host) {
    const eng::Ref<SceneSetHost> owner(host);
    BootProgress::Instance().BeginWait(kWaitUiScene);
    while (owner && !owner->IsSceneReady(FirstSceneSet::kUiSceneName))
        co_yield nullptr;
    BootProgress::Instance().EndWait(kWaitUiScene);
    if (owner)
        co_yield NoticeRoutine(owner->gameObject());
}

bool& BootController::NoticesShowing() {
    static bool showing = false;
    ENG_REGISTER_STATIC_RESET([] { showing = false; });
    return showing;
}

eng::Routine BootController::NoticeRoutine(eng::GameObject* parent) {
    const eng::Ref<eng::GameObject> holder(parent);
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    const RegistryGroup* group = registry.HasStore() ? registry.GetGroup(kNoticeGroup) : nullptr;
    if (group == nullptr || !group->Contains(kNoticeName) || !AssetLoader::HasInstance())
        co_return;
    NoticesShowing() = true;
    AssetLoader* loader = AssetLoader::Instance().get();
    int frames = 0;
    if (loader->TryLoadByName<eng::GameObject>(kNoticeGroup, kNoticeName, false))
        while (!loader->IsLoadedByName(kNoticeGroup, kNoticeName) && ++frames < kNoticeWaitFrames)
            co_yield nullptr;
    eng::GameObject* prefab = loader->GetByName<eng::GameObject>(kNoticeGroup, kNoticeName);
    StartupNoticeSequence* sequence = nullptr;
    if (prefab != nullptr && holder) {
        eng::GameObject* copy = eng::Instantiate(prefab, holder->transform());
        sequence = copy->GetComponent<StartupNoticeSequence>();
    }
    if (sequence == nullptr) {
        Log::Instance().Write(LogLevel::General,
                              fmt::format("Start-up: the notice prefab {}/{} did not load or has "
                                          "no notice sequence; start-up goes on without it",
                                          kNoticeGroup, kNoticeName));
        NoticesShowing() = false;
        co_return;
    }
    const eng::Ref<StartupNoticeSequence> running(sequence);
    auto finished = std::make_shared<bool>(false);
    sequence->onFinished = [finished] { *finished = true; };
    sequence->Initialize();
    frames = 0;
    while (running && !*finished && ++frames < kNoticeWaitFrames)
        co_yield nullptr;
    if (!*finished)
        Log::Instance().Write(LogLevel::General, "Start-up: the notices did not end; start-up goes on");
    if (running)
        eng::Object::Destroy(running->gameObject());
    NoticesShowing() = false;
}

void BootController::StartWebRequest() {
    auto request = std::make_shared<NoticeRequest>();
    WebClient::Instance()->StartCoroutine(request->Execute());
}

void BootController::ReleaseRefs() {
    keptObjectA = nullptr;
    keptObjectC = nullptr;
}

bool BootController::IsWebDateDue() {
    const std::string stored = PrefsStore::GetString(PrefsStore::keyFetchTime, "");
    eng::DateTime last;
    if (const std::optional<eng::DateTime> parsed = eng::DateTime::TryParse(stored))
        last = *parsed;
    else
        Log::Instance().Write(
            LogLevel::General,
            fmt::format("Web notice: the stored date '{}' does not read as a date", stored));
    return eng::DateTime::Now().date() > last.date();
}

}  // namespace game
