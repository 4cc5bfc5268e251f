#include "game/app/BootFlowController.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/app/BootController.h"
#include "game/app/BootSeams.h"
#include "game/core/ScreenEffect.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterData.h"
#include "game/field/actors/CameraManager.h"
#include "game/state/save/OptionsFile.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/FileNotFoundException.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/GameLanguage.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/KeyBindingSetup.h"
#include "game/system/input/PlatformInfo.h"
#include "game/system/input/UiFader.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/OpeningSequence.h"
#include "game/ui/managers/PrefabFactory.h"

namespace game {

namespace {
void Stage(const std::string& text) {
    Log::Instance().Write(LogLevel::General, text);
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

void LoadStopwatch::Start() {
    startTime = eng::Time::realtimeSinceStartup();
    stopped = false;
}

void LoadStopwatch::Stop() {
    elapsed = eng::Time::realtimeSinceStartup() - startTime;
    stopped = true;
}

std::function<void(int)>& BootFlowController::RouteObserver() {
    static std::function<void(int)> observer;
    return observer;
}

void BootFlowController::Start() {
    dataReady = false;
    stopwatch = LoadStopwatch{};
    SoundManager::Instance()->StopMusicChannel(0, 0.0f);
    OptionsFile::Instance().Load();
    SystemDataStore::Instance().Load();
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
    if (const auto& started = BootSeams::Current().setInputModeStarted)
        started();
    ScreenEffect::SetSmoothing(false);
    ScreenEffect::SetLevel(50);
    StartCoroutine(MainRoutine());
    CreateOpening();
    StartCoroutine(SceneSetRoutine());
}

eng::Routine BootFlowController::MainRoutine() {
    BootSeams& seams = BootSeams::Current();
    stopwatch.Start();
    if (seams.fontsRoutine)
        co_yield seams.fontsRoutine();
    else
        co_yield nullptr;

    if (seams.prepareGate)
        seams.prepareGate();
    const eng::Ref<MasterData> data = MasterData::Instance();
    co_yield data->LoadRoutine();
    if (!data->IsLoaded())
        throw eng::InvalidOperationException("Start-up: master data did not load: " + data->LoadError());
    Stage(fmt::format("Start-up: master data loaded ({} tables, {} records)", data->TableCount(),
                      data->RecordCount()));

    if (seams.rebuildRecordListCache)
        seams.rebuildRecordListCache();
    const eng::Ref<MessageTable> messages = MessageTable::Instance();
    messages->Reset();
    co_yield messages->LoadRoutine();
    if (!messages->IsLoaded())
        throw eng::InvalidOperationException("Start-up: message tables did not load: " +
                                             messages->LoadError());
    Stage(fmt::format("Start-up: message tables loaded in {} (language {}, {} messages)",
                      GameLanguage::Name(messages->GetLanguage()), messages->GetLanguage(),
                      messages->MessageCount()));

    dataReady = true;
    co_yield SharedContext::StartRoutine(SharedContext::Instance());

    UserDataManager::Instance().Clear();
    SoundManager::PrepareTitleMusic();
    co_yield nullptr;

    while (!SoundManager::IsTitleMusicReady())
        co_yield nullptr;

    if (seams.startCommonNameLoads)
        seams.startCommonNameLoads();
    while (seams.areCommonNameLoadsDone && !seams.areCommonNameLoadsDone())
        co_yield nullptr;

    SharedContext::InstallHandlerFromContext();
    if (StartupTask* task = SharedContext::Instance().GetStartupTask()) {
        task->Start();
        while (!task->IsDone())
            co_yield nullptr;
    }

    if (PrefabFactory::HasInstance())
        co_yield PrefabFactory::Instance()->StartupRoutine();
    else
        co_yield nullptr;

    co_yield CachesRoutine();

    SharedContext::ApplyMessageVariables();
    loadDone = true;
    if (opening)
        opening->loadingFinished = true;
    if (seams.startAllNameLoads)
        seams.startAllNameLoads();
    stopwatch.Stop();
    Stage(fmt::format("Start-up: game data ready ({:.2f} s)", stopwatch.elapsed));
}

eng::Routine BootFlowController::CachesRoutine() {
    const BootSeams& seams = BootSeams::Current();
    // The first two caches share a frame; each later one takes a frame of its own.
    for (std::size_t i = 0; i < seams.ruleCaches.size(); ++i) {
        if (seams.ruleCaches[i])
            seams.ruleCaches[i]();
        if (i >= 1)
            co_yield nullptr;
    }
    if (seams.buildAssetPathTable)
        seams.buildAssetPathTable();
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
        Log::Instance().WriteWarning(LogLevel::General,
                                     "Start-up: the opening is not loaded; no route can start");
        return;
    }
    eng::GameObject* instance = eng::GameObject::Create("Opening");
    if (openingParent)
        instance->transform()->SetParent(openingParent.get(), false);
    auto* sequence = instance->AddComponent<OpeningSequence>();
    sequence->Configure(asset->text());
    sequence->onFinished = [this] { OnOpeningFinished(); };
    opening = sequence;
}

void BootFlowController::OnOpeningFinished() {
    openingDone = true;
    StartCoroutine([]() -> eng::Routine { co_yield nullptr; }());
}

void BootFlowController::Update() {
    if (!openingDone || !dataReady)
        return;
    if (!gateShown) {
        const auto& gate = BootSeams::Current().tryEnterGate;
        gateShown = gate ? gate(1) : MessageTable::HasInstance();
    }
    if (!loadDone)
        return;
    if (!SceneRegistry::Instance().IsIdle() || routeStarted)
        return;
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
    Stage("Start-up: fade route taken");
}

eng::Routine BootFlowController::TitleRoute() {
    co_yield nullptr;
    EnterTitle();
}

void BootFlowController::EnterTitle() {
    SceneRegistry::Instance().CompleteLoad();
    Stage(fmt::format("Start-up: title route taken ({})", SceneRegistry::Instance().GetCurrentName()));
    const RunContext* context = SharedContext::GetCurrent();
    if (context == nullptr || !context->skipTitleMusic) {
        const std::int32_t handle = SoundManager::PlayTitleMusic();
        Stage(
            fmt::format("Start-up: title music {} playing (handle {})", SoundManager::kTitleMusicId, handle));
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
