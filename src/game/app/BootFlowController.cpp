#include "game/app/BootFlowController.h"

#include <fmt/format.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/app/BootController.h"
#include "game/app/BootProgress.h"
#include "game/app/SamplePrefabs.h"
#include "game/app/SampleRunContext.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/formulas/CalcPreCheck.h"
#include "game/core/ScreenEffect.h"
#include "game/core/log/Log.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/RecordGroups.h"
#include "game/event/visual/TitleSequenceLauncher.h"
#include "game/field/actors/CameraManager.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/save/AchievementStateReader.h"
#include "game/state/save/OptionsFile.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/AssetPreloader.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/fonts/FontManager.h"
#include "game/system/input/InputModeState.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/PlatformInfo.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/platform/AchievementTracker.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/sound/SoundEntry.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/text/PromptLabel.h"
#include "game/ui/managers/OpeningSequence.h"
#include "game/ui/managers/PrefabFactory.h"

namespace game {

namespace {

// Every row of the record class's table, in table order; none while master data has not loaded it.
template <class Record>
std::vector<const MasterRecord*> AchievementTableRows() {
    std::vector<const MasterRecord*> rows;
    if (!MasterData::HasInstance())
        return rows;
    if (const RecordDictionary<Record>* all = MasterData::Instance()->GetAll<Record>())
        for (const Record& row : *all)
            rows.push_back(&row);
    return rows;
}
// What the start-up flow waits for, as the host tells a run that ended before them.
constexpr const char* kWaitMasterData = "the master data to load";
constexpr const char* kWaitMessages = "the message tables to load";
constexpr const char* kWaitContext = "the shared context to start";
constexpr const char* kWaitTitleBank = "the title music bank to load";
constexpr const char* kWaitNames = "the name tables to load";
constexpr const char* kWaitTask = "the start-up task to finish";
constexpr const char* kWaitParts = "the UI parts to load";
constexpr const char* kWaitCaches = "the rule caches to build";
constexpr const char* kWaitOpening = "the opening to end";
constexpr const char* kWaitRoute = "the scene registry to settle before the title route";

// The record-list cache's rebuild once master data is loaded: nothing says which master table it holds, how
// it filters or what it projects, so there is no cache to rebuild.
void RebuildRecordListCache() {}

// The title music's bank: loaded; given up by the sound manager (the entry starts again with no request,
// so it would never load by itself); or still on its way.
enum class BankState { Loaded, GivenUp, Loading };

BankState TitleBankState() {
    const std::shared_ptr<SoundEntry> entry = SoundEntry::FindMusic(SoundManager::kTitleMusicId);
    if (entry->IsLoaded())
        return BankState::Loaded;
    if (!entry->IsLoading() && entry->request == nullptr)
        return BankState::GivenUp;
    return BankState::Loading;
}

std::string TitleBankAddress() {
    const std::shared_ptr<SoundEntry> entry = SoundEntry::FindMusic(SoundManager::kTitleMusicId);
    const ObjectRegistry& registry = ObjectRegistry::Instance();
    if (!registry.Contains(entry->Group(), entry->Name()))
        return {};
    return registry.GetAddress(entry->Group(), entry->Name());
}

// The first asset's loaded text, or null while the registry does not list it or it is not loaded.
eng::TextAsset* FirstAsset() {
    const eng::Ref<AssetLoader>& loader = AssetLoader::Instance();
    try {
        if (!loader->IsLoadedByName(BootController::kFirstAssetGroup, BootController::kFirstAssetName))
            return nullptr;
    } catch (const FileNotFoundException&) {
        return nullptr;
    }
    return loader->GetByName<eng::TextAsset>(BootController::kFirstAssetGroup,
                                             BootController::kFirstAssetName);
}
}  // namespace

std::function<void(int)>& BootFlowController::RouteObserver() {
    static std::function<void(int)> observer;
    return observer;
}

void BootFlowController::Start() {
    dataReady = false;
    stopwatch = LoadTimer{};
    SoundManager::Instance()->StopMusicChannel(0, 0.0f);
    OptionsFile::Instance().Load();
    SystemDataStore::Instance().Load();
    // The counters scripts raise advance the kind-3 achievements by the same amounts.
    SystemDataStore::Instance().SetProgressListener(&AchievementTracker::Report);
    KeyBindingSetup::ResetToDefaults();
    ConfigManager& config = ConfigManager::Instance();
    if (!config.KeyBindings().empty())
        KeyBindingSetup::ApplyKeyTable(0, config.KeyBindings());
    const int padType = PlatformInfo::GetPlatformValue();
    eng::Debug::Log(fmt::format("Pad type: {}", padType));
    if (!config.DeviceKeyCodes().empty() && padType != 0) {
        auto it = config.DeviceKeyCodes().find(padType);
        if (it != config.DeviceKeyCodes().end())
            KeyBindingSetup::ApplyPadTable(it->second);
    }
    if (!config.ExtraBindings().empty())
        KeyBindingSetup::ApplyKeyTable(2, config.ExtraBindings());
    InputModeState::Instance()->SetStarted(true);
    ScreenEffect::SetSmoothing(false);
    ScreenEffect::SetLevel(50);
    StartCoroutine(MainRoutine());
    CreateOpening();
    StartCoroutine(SceneSetRoutine());
}

eng::Routine BootFlowController::MainRoutine() {
    stopwatch.Start();
    // The bundles read from memory at once; the step still ends on the next frame, as it always has, so
    // the UI scene's first frames come before the master data as they did.
    co_yield FontManager::Instance()->LoadRoutine(true);
    co_yield nullptr;
    {
        const eng::Ref<FontManager> fonts = FontManager::Instance();
        BootProgress::Instance().Reached(fmt::format(
            "fonts of language {} loaded ({} bundles read, {} fonts found)",
            ConfigManager::Instance().GetLanguageId(), fonts->BundlesRead(), fonts->FontsFound()));
    }

    if (PromptLabel::HasInstance())
        PromptLabel::Instance()->Setup();
    BootProgress& progress = BootProgress::Instance();
    const eng::Ref<MasterData> data = MasterData::Instance();
    progress.BeginWait(kWaitMasterData);
    co_yield data->LoadRoutine();
    progress.EndWait(kWaitMasterData);
    if (!data->IsLoaded()) {
        progress.FailReported("the master data", data->LoadError());
        co_return;
    }
    progress.Reached(
        fmt::format("master data loaded ({} tables, {} records)", data->TableCount(), data->RecordCount()));
    // Reported once here; in battle such an ability only misses.
    CalcPreCheck::ReportMalformedLevelKeys();

    RebuildRecordListCache();
    if (AchievementTracker::HasInstance()) {
        const eng::Ref<AchievementTracker> tracker = AchievementTracker::Instance();
        // The sample's tables by role: the area map's markers are the marks (int 6 the flag of the marker's
        // site, int 7 whether it counts), the characters the rows of kind 19 and the abilities those of kind
        // 20.
        AchievementStateReader::Tables tables;
        tables.markTable = [] { return AchievementTableRows<Table34Record>(); };
        tables.kind19Table = [] { return AchievementTableRows<CharacterRecord>(); };
        tables.kind20Table = [] { return AchievementTableRows<AbilityRecord>(); };
        tracker->SetStateSource(std::make_shared<AchievementStateReader>(std::move(tables)));
        tracker->Initialize();
    }
    const eng::Ref<MessageTable> messages = MessageTable::Instance();
    messages->Reset();
    progress.BeginWait(kWaitMessages);
    co_yield messages->LoadRoutine();
    progress.EndWait(kWaitMessages);
    if (!messages->IsLoaded()) {
        progress.FailReported("the message tables", messages->LoadError());
        co_return;
    }
    progress.Reached(fmt::format("message tables loaded in {} (language {}, {} messages)",
                                 GameLanguage::Name(messages->GetLanguage()), messages->GetLanguage(),
                                 messages->MessageCount()));

    dataReady = true;
    progress.BeginWait(kWaitContext);
    co_yield SharedContext::StartRoutine(SharedContext::Instance());
    if (RunContext* context = SharedContext::GetCurrent())
        SampleRunContext::Fill(*context);
    progress.EndWait(kWaitContext);

    UserDataManager::Instance().Clear();
    progress.BeginWait(kWaitTitleBank);
    try {
        // A bank file that is not there is named before its load is asked for, which would only add the
        // loader's and the sound manager's lines.
        const std::string address = TitleBankAddress();
        if (!address.empty() && !BootProgress::HasFile(address)) {
            progress.Fail("the title music", BootProgress::MissingFile(address, ".music.bank"));
            co_return;
        }
        SoundManager::PrepareTitleMusic();
    } catch (const DataNotFoundException& e) {
        progress.Fail("the title music", e.what());
        co_return;
    }
    co_yield nullptr;

    // The sound manager gives a bank that did not arrive up and would ask again only on the next play:
    // waiting on would never end.
    for (BankState bank = TitleBankState(); bank != BankState::Loaded; bank = TitleBankState()) {
        if (bank == BankState::GivenUp) {
            const std::string address = TitleBankAddress();
            progress.Fail("the title music",
                          address.empty()
                              ? fmt::format("the registry table does not list the bank of music {}",
                                            SoundManager::kTitleMusicId)
                              : BootProgress::MissingFile(address, ".music.bank"));
            co_return;
        }
        co_yield nullptr;
    }
    progress.EndWait(kWaitTitleBank);

    progress.BeginWait(kWaitNames);
    // An awaited asset that cannot arrive ends the wait with its error, and start-up stops there.
    try {
        BattleRules::InstallPreloadNaming();
        AssetPreloader::AssetSets() = []() -> const std::vector<AssetSetEntry>* {
            const RunContext* context = SharedContext::GetCurrent();
            return context != nullptr ? &context->assetSets : nullptr;
        };
        NameMapTable::ExtraSpriteGroupsSource() = [] {
            const RunContext* context = SharedContext::GetCurrent();
            return context != nullptr ? context->preloadSpriteGroups : std::vector<std::string>{};
        };
        NameMapTable& names = NameMapTable::Instance();
        SamplePrefabs::RegisterNamed(names);
        names.StartCommonLoads();
    } catch (const std::exception& error) {
        progress.Fail("the common interface assets", error.what());
        co_return;
    }
    while (true) {
        bool done = false;
        try {
            done = NameMapTable::Instance().AreCommonLoadsDone();
        } catch (const std::exception& error) {
            progress.Fail("the common interface assets", error.what());
            co_return;
        }
        if (done)
            break;
        co_yield nullptr;
    }
    progress.EndWait(kWaitNames);

    TitleSequenceLauncher::RegisterType();
    SharedContext::InstallHandlerFromContext();
    if (StartupTask* task = SharedContext::Instance().GetStartupTask()) {
        task->Start();
        progress.BeginWait(kWaitTask);
        while (!task->IsDone())
            co_yield nullptr;
        progress.EndWait(kWaitTask);
    }

    progress.BeginWait(kWaitParts);
    SamplePrefabs::RegisterParts();
    SamplePrefabs::RegisterField();
    SamplePrefabs::RegisterBattle();
    if (PrefabFactory::HasInstance())
        co_yield PrefabFactory::Instance()->StartupRoutine();
    else
        co_yield nullptr;
    progress.EndWait(kWaitParts);

    progress.BeginWait(kWaitCaches);
    co_yield CachesRoutine();
    progress.EndWait(kWaitCaches);

    SharedContext::ApplyMessageVariables();
    loadDone = true;
    if (opening)
        opening->loadingFinished = true;
    NameMapTable::Instance().LoadAll();
    stopwatch.Stop();
    progress.Reached(fmt::format("game data ready ({:.2f} s)", stopwatch.duration));
}

eng::Routine BootFlowController::CachesRoutine() {
    // The ten rule caches: the record groups' five fills, then the condition tables. The reset and the
    // first fill share a frame; each later fill takes a frame of its own.
    RecordGroups::ResetGroups();
    const std::size_t memberIds = RecordGroups::FillMemberIds();
    co_yield nullptr;
    const std::size_t pairIdsB = RecordGroups::FillPairIdsB();
    co_yield nullptr;
    const std::size_t memberKinds = RecordGroups::FillMemberKinds();
    co_yield nullptr;
    const std::size_t conditionValues = RecordGroups::FillConditionValues();
    co_yield nullptr;
    const std::size_t pairIdsA = RecordGroups::FillPairIdsA();
    co_yield nullptr;
    const std::size_t conditions = ConditionRules::FillConditionLists();
    co_yield nullptr;
    const std::size_t removalTargets = ConditionRules::FillRemovalTargets();
    co_yield nullptr;
    const std::size_t cancelTargets = ConditionRules::FillCancelTargets();
    co_yield nullptr;
    const std::size_t blockTargets = ConditionRules::FillBlockTargets();
    BootProgress::Instance().Reached(
        fmt::format("rule caches built (member ids {}, pair ids B {}, member kinds {}, condition values {}, "
                    "pair ids A {}, "
                    "conditions {}, link groups {}, removal targets {}, cancel targets {}, block targets {})",
                    memberIds, pairIdsB, memberKinds, conditionValues, pairIdsA, conditions,
                    ConditionRules::GetLinksByGroup().size(), removalTargets, cancelTargets, blockTargets));
    co_yield nullptr;
    BuildAssetPathTable();
}

void BootFlowController::BuildAssetPathTable() {
    // A bad record stops the build with the records before it in place; start-up goes on and says so.
    try {
        AssetPathTable::Build(*MasterData::Instance());
        BootProgress::Instance().Reached(
            fmt::format("asset path table built ({} pairs)", AssetPathTable::GetPairCount()));
    } catch (const eng::IndexOutOfRangeException& e) {
        eng::Debug::LogError(
            fmt::format("BootFlowController: the asset path table is incomplete: {}", e.what()));
    }
}

eng::Routine BootFlowController::SceneSetRoutine() {
    co_yield nullptr;
    SceneRegistry::Instance().LoadScene<TitleSceneSet>();
    co_yield nullptr;
}

void BootFlowController::CreateOpening() {
    if (CameraManager::HasInstance())
        uiCamera = CameraManager::Instance()->GetCamera02();
    eng::TextAsset* asset = FirstAsset();
    if (asset == nullptr) {
        // No route can start without the opening: start-up would stop here without a word.
        const ObjectRegistry& registry = ObjectRegistry::Instance();
        const bool listed = registry.HasStore() && registry.Contains(BootController::kFirstAssetGroup,
                                                                     BootController::kFirstAssetName);
        BootProgress::Instance().Fail(
            "the opening",
            listed ? BootProgress::MissingFile(registry.GetAddress(BootController::kFirstAssetGroup,
                                                                   BootController::kFirstAssetName),
                                               ".json")
                   : fmt::format("the registry table does not list '{}' / '{}'",
                                 BootController::kFirstAssetGroup, BootController::kFirstAssetName));
        return;
    }
    BootProgress::Instance().BeginWait(kWaitOpening);
    eng::GameObject* instance = eng::GameObject::Create("Opening");
    if (openingParent)
        instance->transform()->SetParent(openingParent.get(), false);
    auto* sequence = instance->AddComponent<OpeningSequence>();
    sequence->Configure(asset->text(), fmt::format("{}/{}", BootController::kFirstAssetGroup,
                                                   BootController::kFirstAssetName));
    sequence->onFinished = [this] { OnOpeningFinished(); };
    opening = sequence;
}

void BootFlowController::OnOpeningFinished() {
    openingDone = true;
    BootProgress::Instance().EndWait(kWaitOpening);
    StartCoroutine([]() -> eng::Routine { co_yield nullptr; }());
}

void BootFlowController::Update() {
    if (!openingDone || !dataReady)
        return;
    // The prompt shows once the message tables are there; a first scene without the label waits for them
    // alone.
    if (!gateShown)
        gateShown =
            PromptLabel::HasInstance() ? PromptLabel::Instance()->TryShow(1) : MessageTable::HasInstance();
    if (!loadDone || routeStarted)
        return;
    if (BootController::IsShowingNotices())
        return;  // the title comes after the start-up notices
    if (!SceneRegistry::Instance().IsIdle()) {
        BootProgress::Instance().BeginWait(kWaitRoute);
        return;
    }
    BootProgress::Instance().EndWait(kWaitRoute);
    const RunContext* context = SharedContext::GetCurrent();
    const int route = context != nullptr && context->fadeRoute ? 1 : 2;
    if (route == 1)
        StartCoroutine(FadeRoute());
    else
        StartCoroutine(TitleRoute());
    routeStarted = true;
    ++routeCount_;
    if (RouteObserver())
        RouteObserver()(route);
}

eng::Routine BootFlowController::FadeRoute() {
    co_yield nullptr;
    const eng::Ref<UiFader>& fader = UiFader::Instance();
    fader->onCovered = [this] { OnFadeRouteCovered(); };
    fader->SetColorAndFade(1.0f, eng::Color{0.0f, 0.0f, 0.0f, 1.0f});
}

void BootFlowController::OnFadeRouteCovered() {
    BootProgress::Instance().Finished("fade route taken");
}

eng::Routine BootFlowController::TitleRoute() {
    co_yield nullptr;
    EnterTitle();
}

void BootFlowController::EnterTitle() {
    SceneRegistry::Instance().CompleteLoad();
    BootProgress& progress = BootProgress::Instance();
    const std::string route =
        fmt::format("title route taken ({})", SceneRegistry::Instance().GetCurrentName());
    const RunContext* context = SharedContext::GetCurrent();
    // The last stage line completes start-up: the music's when it plays, else the route's.
    const bool music = context == nullptr || !context->skipTitleMusic;
    if (music) {
        progress.Reached(route);
        const std::int32_t handle = SoundManager::PlayTitleMusic();
        progress.Finished(
            fmt::format("title music {} playing (handle {})", SoundManager::kTitleMusicId, handle));
    } else {
        progress.Finished(route);
    }
    SoundManager::ApplyDefaultVolumes();
}

void BootFlowController::OnDestroy() {
    // The canvas camera reference every scene root holds goes with the root.
    uiCamera = nullptr;
    if (opening) {
        opening->onFinished = nullptr;
        eng::Object::Destroy(opening->gameObject());
    }
    if (AssetLoader::HasInstance()) {
        try {
            AssetLoader::Instance()->UnloadByName(BootController::kFirstAssetGroup,
                                                  BootController::kFirstAssetName);
        } catch (const FileNotFoundException&) {
            // The registry never listed the opening: nothing was loaded.
        }
    }
    // Frees the opening's assets with the rest nothing holds; freed objects go at once, so there is no
    // collection to run after it.
    eng::Resources::UnloadUnusedAssets();
    opening = nullptr;
}

}  // namespace game
