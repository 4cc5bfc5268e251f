/*
 * Builds the main scene's services, brings the scene up in stages, keeps it running and hands over
 * to the title. Initialize queues five start-up coroutines as one job, and Update advances that
 * queue before the scene set and the map objects. Scene requests gather as bits in sceneMask,
 * which the second start-up step waits on before it sets up the field and enters state 1. The
 * fifth step sets ready, the flag other code reads to learn that the scene may be used. Later
 * state changes go through ChangeMainSceneState, where state 14 also starts the coroutine that
 * loads the title set.
 */
#include "game/app/MainSceneRoot.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/app/FieldBootMapPreload.h"
#include "game/core/ScreenEffect.h"
#include "game/core/log/Log.h"
#include "game/data/master/AssetRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/ObjectAssetGroupRecord.h"
#include "game/event/manager/EventManager.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/FieldCommonTables.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/map/FieldSpriteEffectManager.h"
#include "game/field/map/MapObjectHost.h"
#include "game/field/render/FieldObjectSeams.h"
#include "game/field/view/FieldSceneController.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/scenes/SceneFlowUtil.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/system/text/PromptLabel.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/debug/DebugSceneRoots.h"
#include "game/ui/managers/EventPanelManager.h"
#include "game/ui/managers/MenuOverlayController.h"

namespace game {

namespace {
// Switches the camera's whole game object, not just the camera. Both callers test
// CameraManager::HasInstance first, because the instance is used here unchecked.
void MainSceneRootSetCameraActive(std::int32_t index, bool active) {
    const eng::Ref<eng::Camera>& camera = CameraManager::Instance()->GetCamera(index);
    camera->gameObject()->SetActive(active);
}
}  // namespace

// The function is built on first use and shared by all roots, so an observer can be assigned
// before a root exists. Assigning an empty function turns the reports off.
std::function<void(int)>& MainSceneRoot::StartupObserver() {
    static std::function<void(int)> observer;
    return observer;
}

// The test is needed because calling an empty std::function throws.
void MainSceneRoot::Notify(int task) {
    if (StartupObserver())
        StartupObserver()(task);
}

// Looks the controller up anew on each call and throws when no set, or a different set, is
// current. The reference does not keep the controller alive, so use it at once instead of holding
// it across a yield. Code that may run under another set asks GetCurrentControllerAs, as Update
// does.
MainSceneSetController& MainSceneRoot::MainController() {
    const std::shared_ptr<SceneSetController> current = SceneRegistry::Instance().GetCurrentController();
    if (current == nullptr)
        throw eng::NullReferenceException("MainSceneRoot: no scene set is current");
    auto* main = dynamic_cast<MainSceneSetController*>(current.get());
    if (main == nullptr)
        throw eng::InvalidCastException("MainSceneRoot: the current scene set is not the main one");
    return *main;
}

void MainSceneRoot::Initialize() {
    MainSceneOwner::SetCurrent(this, this);
    sceneMask = 0;
    taskRunner = std::make_shared<TaskRunner>(TaskRunner::kQueued);
    mapObjects = std::make_shared<MapObjectHost>(this);
    spriteEffects = FieldSpriteEffectManager::Instance();
    fieldHost = std::make_shared<FieldEventHost>();
    fieldHost->Init(this);
    // Scripts preload the boot maps into the field scene this root runs.
    FieldBootMapPreload::Install();

    TimerManager::Instance().SetHost(mapObjects);
    // The field countdown's end event starts through the field's event host.
    TimerManager::Instance().SetEventHost(fieldHost);

    // With no stored settings this block is skipped, and volumes, smoothing and display level stay
    // as they were.
    if (const std::shared_ptr<UserSettings>& settings = UserDataManager::Instance().GetSettings()) {
        // The same volumes and switches a restored save applies.
        SaveManager::ApplySettings(*settings);
        ScreenEffect::SetSmoothing(settings->GetSmoothing());
        ScreenEffect::SetLevel(settings->GetDisplayLevel());
    }

    // The two lists together name each index from 0 to 15 once, so no camera in that range keeps a
    // state left from before.
    if (CameraManager::HasInstance()) {
        for (std::int32_t index : {0, 2, 3, 12, 13, 15})
            MainSceneRootSetCameraActive(index, true);
        for (std::int32_t index : {1, 4, 5, 6, 7, 8, 9, 10, 11, 14})
            MainSceneRootSetCameraActive(index, false);
    }

    // The five coroutines sit in a sequential runner of their own, wrapped as a single task, so
    // the outer queue sees one job. Their order matters: the field set-up in the second relies on
    // the state entered by the first, and ready is set only in the last.
    auto startup = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    startup->Add(CoroutineTask::Create(StartupTask1()));
    startup->Add(CoroutineTask::Create(StartupTask2()));
    startup->Add(CoroutineTask::Create(StartupTask3()));
    startup->Add(CoroutineTask::Create(StartupTask4()));
    startup->Add(CoroutineTask::Create(StartupTask5()));
    taskRunner->Enqueue(RunnerTask::Create(startup));
    ready = false;
    stopwatch = LoadTimer{};
}

eng::Routine MainSceneRoot::StartupTask1() {
    Notify(1);
    eng::Routine enter = SceneFlowUtil::EnterStateRoutine();
    // The inner routine is stepped by hand and its yielded values are dropped, so each of its
    // steps costs one frame here.
    while (enter.MoveNext())
        co_yield nullptr;
}

eng::Routine MainSceneRoot::StartupTask2() {
    Notify(2);
    while (MainController().IsPreloading())
        co_yield nullptr;
    MainController().RunPreload();
    MainController().Refresh();
    while (!AreRequestedScenesReady())
        co_yield nullptr;
    // Timing begins only now, so the wait for the requested scenes does not count towards
    // WasQuickLoad. ResetLoadStopwatch can start it again later.
    stopwatch.Start();
    // The field scene is set up before the first map loads: its map controller and the saved location's
    // request. A set-up that never ends is one error line; the field then loads nothing.
    if (auto* field = dynamic_cast<FieldSceneController*>(MainController().GetScene0Root())) {
        // The map builder takes its prefabs and the field's common tables as loaded assets.
        int loading = 0;
        // Only this first call asks the loader for what is missing; the calls in the loop merely
        // poll. If everything is loaded already, no frame is spent.
        bool loaded = RequestFieldAssets(true);
        // The count is compared before it is raised, so values 0 to 599 pass and the loop yields
        // at most 600 times, with a last poll after the final yield.
        while (!loaded && loading++ < kFieldSetUpFrameLimit) {
            co_yield nullptr;
            loaded = RequestFieldAssets(false);
        }
        // A timeout does not end the start-up: the error is logged, the common tables are left
        // uninstalled and the field is still initialized.
        if (!loaded)
            eng::Debug::LogError(
                fmt::format("Main scene: the field's prefabs and tables did not load in {} frames",
                            kFieldSetUpFrameLimit));
        else
            FieldCommonTables::InstallLoaded();
        InstallFallbackAppearance();
        field->SetOwner(this, this);
        field->Initialize();
        int frames = 0;
        // This wait has its own count, so slow assets do not shorten the time given to the field's
        // set-up.
        while (!field->IsSetUp() && frames++ < kFieldSetUpFrameLimit)
            co_yield nullptr;
        if (!field->IsSetUp())
            eng::Debug::LogError(fmt::format("Main scene: the field scene was not set up in {} frames",
                                             kFieldSetUpFrameLimit));
        // The field hears the first state: its map loads in it.
        MainController().BuildRootTables();
    }
    // Cleared first so that GetStateParameters gives null in state 1. The state is then set on the
    // controller directly, so NotifyDebugModes is not called for it.
    stateParameter = nullptr;
    MainController().ChangeState(1);
}

eng::Routine MainSceneRoot::StartupTask3() {
    Notify(3);
    // This root is passed as the flow's owner: the routine reads sceneMask through GetFlowTarget
    // and preloadEnabled through IsFlowStarted, which turns true when the field calls
    // MarkFieldReady.
    eng::Routine steps = SceneFlowUtil::StepStatesRoutine(*this);
    while (steps.MoveNext())
        co_yield nullptr;
}

eng::Routine MainSceneRoot::StartupTask4() {
    Notify(4);
    eng::Routine wait = SceneFlowUtil::WaitStateRoutine(*this);
    while (wait.MoveNext())
        co_yield nullptr;
}

eng::Routine MainSceneRoot::StartupTask5() {
    Notify(5);
    co_yield nullptr;
    // Opens the gate behind IsOwnerReady and IsSceneOwnerActive. Event processing is enabled only
    // after it, and Shutdown turns that off again.
    ready = true;
    if (EventManager::HasInstance())
        EventManager::Instance()->SetProcessingEnabled(true);
    if (PromptLabel::HasInstance())
        PromptLabel::Instance()->Reset();
    Log::Instance().Write(LogLevel::General, "Main scene: ready");
}

void MainSceneRoot::InstallFallbackAppearance() {
    // The sample has no appearance rows yet: a map object without one shows as a villager.
    FieldObjectSeams::Current().appearanceName = [](std::int32_t id) {
        std::optional<std::string> name = FieldObjectSeams::AppearanceNameOf(id);
        return name.has_value() ? name : std::optional<std::string>(kFallbackAppearance);
    };
}

bool MainSceneRoot::RequestFieldAssets(bool request) {
    return FieldMapBuilder::RequestResourceAssets(request);
}

// Tasks run first, so a state change made by a task is already in force when the controller
// updates in the same frame. The controller step is skipped, not failed, when another set is
// current. Play time is added on every update, start-up and menus included.
void MainSceneRoot::Update() {
    if (taskRunner != nullptr)
        taskRunner->Update();
    if (auto main = SceneRegistry::Instance().GetCurrentControllerAs<MainSceneSetController>())
        main->Update();
    if (mapObjects != nullptr)
        mapObjects->Update();
    UserDataManager::Instance().AddPlayTime();
    AdvanceShaderTime();
}

const std::vector<int>& MainSceneRoot::FrozenShaderTimeStates() {
    // Before the first state, the three full-screen menu states and the return to the title: nothing on
    // screen is animated by time.
    static const std::vector<int> states = {0, 11, 12, 13, 14};
    return states;
}

// With no main scene set current there is no state to test, and the time moves on.
void MainSceneRoot::AdvanceShaderTime() {
    if (auto main = SceneRegistry::Instance().GetCurrentControllerAs<MainSceneSetController>()) {
        const std::vector<int>& frozen = FrozenShaderTimeStates();
        if (std::find(frozen.begin(), frozen.end(), main->CurrentState()) != frozen.end())
            return;
    }
    // The closure is a temporary that dies with this statement while the coroutine lives on to its
    // yield. It must stay free of captures, or they would dangle after the first suspension.
    StartCoroutine([]() -> eng::Routine {
        static const int id = eng::Shader::PropertyToID(kShaderTimeName);
        const float dt = eng::Time::deltaTime();
        const eng::Vector4 time = eng::Shader::GetGlobalVector(id);
        // Adds to the stored vector, so after a frozen state the time goes on from where it stood.
        // With dt 0.02 the components grow by 0.001, 0.02, 0.04 and 0.06.
        eng::Shader::SetGlobalVector(
            id, {time.x + dt / 20.0f, time.y + dt, time.z + 2.0f * dt, time.w + 3.0f * dt});
        co_yield nullptr;
    }());
}

void MainSceneRoot::UnloadListedGroups() {
    if (AssetLoader::HasInstance() && MasterData::HasInstance()) {
        AssetLoader& loader = *AssetLoader::Instance();
        const MasterData& master = *MasterData::Instance();
        // Groups that are unknown or still loading are left alone. The loader is asked afresh for
        // each record, since several records can name the same group.
        const auto unloadLoaded = [&loader](const std::string& group) {
            if (loader.HasGroup(group) && loader.IsGroupLoaded(group))
                loader.UnloadGroupExcept(group, nullptr);
        };
        if (const auto* groups = master.GetAll<ObjectAssetGroupRecord>()) {
            for (const ObjectAssetGroupRecord& record : *groups)
                unloadLoaded(record.GetAssetGroup());
        }
        if (const auto* assets = master.GetAll<AssetRecord>()) {
            for (const AssetRecord& record : *assets)
                unloadLoaded(record.GetAssetGroup());
        }
    }
    // Freed objects go at once: no collection to run after it.
    eng::Resources::UnloadUnusedAssets();
}

void MainSceneRoot::Shutdown() {
    // Clears the registration only while it is still this root's, so a root that has registered
    // since keeps its place.
    if (MainSceneOwner::Current() == this)
        MainSceneOwner::SetCurrent(nullptr, nullptr);
    spriteEffects = nullptr;
    // Disposed but kept: the field scene, which may go after this root, lets go of it when it is released.
    if (fieldHost != nullptr)
        fieldHost->Dispose();
    if (taskRunner != nullptr) {
        taskRunner->Dispose();
        // With the pointer cleared, Update and EnqueueTask skip the runner if they are called
        // after this.
        taskRunner = nullptr;
    }
    if (mapObjects != nullptr) {
        mapObjects->Release();
        mapObjects = nullptr;
    }
    if (EventManager::HasInstance()) {
        EventManager& events = *EventManager::Instance();
        events.ClearPendingEvent();
        events.SwapEventOwner(nullptr);
        events.SetProcessingEnabled(false);
    }
    EventPanelManager::DestroyFactoryChildren();
}

// Gives the same answer as CurrentMainSceneState; both throw through MainController when the main
// set is not current.
int MainSceneRoot::GetMainSceneStateTyped() const {
    return MainController().CurrentState();
}

void MainSceneRoot::ChangeMainSceneState(int state, std::shared_ptr<ParameterSet> parameter) {
    // Stored before the change, so code that runs during it reads the new parameters. Calling
    // without a parameter drops the previous ones.
    stateParameter = std::move(parameter);
    MainController().ChangeState(state);
    NotifyDebugModes(state);
    // Leaving comes last, when the controller is already in state 14.
    if (state == kReturnToTitleState)
        LeaveMainScene();
}

int MainSceneRoot::CurrentMainSceneState() const {
    return MainController().CurrentState();
}

void MainSceneRoot::NotifyDebugModes(int state) {
    const SceneSetController::EntryPtr entry =
        MainController().FindEntry(MainSceneSetController::kDebugModesSceneName);
    // The entry's root is read only once its scene is loaded. A missing entry, an unloaded scene
    // or a root of another type all give null, and the state change passes without a debug step.
    auto* root =
        entry != nullptr && entry->loaded ? dynamic_cast<DebugSceneRootB*>(entry->root.get()) : nullptr;
    if (root == nullptr)
        return;
    root->OnModeChanged(state);
    root->ApplyOverlayForMode(state);
}

// False means only that the name is not in the main set's table. True means the scene's bit is set
// in the mask, not that it has loaded; AreRequestedScenesReady tells that. Asking twice sets the
// same bit.
bool MainSceneRoot::RequestScene(const std::string& sceneName) {
    const std::vector<std::string>& names = MainSceneSetController::Data().sceneNames;
    if (std::find(names.begin(), names.end(), sceneName) == names.end())
        return false;
    MainController().SetSceneFlag(sceneMask, sceneName, true);
    return true;
}

bool MainSceneRoot::AreRequestedScenesReady() const {
    return MainController().IsMaskReady(sceneMask);
}

void MainSceneRoot::EnqueueTask(TaskPtr task) {
    // A task handed over before Initialize or after Shutdown is dropped, and the caller is not
    // told.
    if (taskRunner != nullptr && !taskRunner->IsDisposed())
        taskRunner->Enqueue(std::move(task));
}

bool MainSceneRoot::IsSceneReadyFor(int kind) {
    const std::shared_ptr<SceneSetController> current = SceneRegistry::Instance().GetCurrentController();
    // No current set counts as ready, where MainController would throw. A current set of another
    // kind still throws there.
    if (current == nullptr)
        return true;
    return MainController().IsReadyFor(kind);
}

bool MainSceneRoot::WasQuickLoad() const {
    return stopwatch.WasQuick();
}

void MainSceneRoot::LeaveMainScene() {
    if (CameraManager::HasInstance())
        MainSceneRootSetCameraActive(10, false);
    if (SoundManager::HasInstance()) {
        const eng::Ref<SoundManager>& sound = SoundManager::Instance();
        for (std::int32_t channel : {0, 1})
            sound->StopMusicChannel(channel, 0.2f);
        for (std::int32_t channel : {0, 1})
            sound->StopFirstChannel(channel, 0.2f);
    }
    // Runs over many frames, so the lines below take effect before the title is loaded.
    StartCoroutine(ReturnRoutine());
    ScreenEffect::SetSmoothing(false);
    Log::Instance().Write(LogLevel::General, "Main scene: returning to the title");
}

eng::Routine MainSceneRoot::ReturnRoutine() {
    // The fader is looked up each frame, so the wait also ends if it disappears; without one there
    // is no wait.
    while (UiFader::HasInstance() && !UiFader::Instance()->IsAtTarget())
        co_yield nullptr;
    ScreenManager& screen = ScreenManager::Instance();
    screen.RebindCurrentLayer();
    if (MenuOverlayController::HasInstance())
        MenuOverlayController::Instance()->ResetTransition();
    screen.ApplyPendingView();
    ScreenEffect::SetEffectAmount(0.0f);
    ScreenEffect::SetOverlayColor(eng::Color{0.0f, 0.0f, 0.0f, 0.0f});
    // An awaited asset that cannot arrive ends the return with its error instead of waiting for ever.
    try {
        NameMapTable::Instance().StartCommonLoads();
    } catch (const std::exception& error) {
        eng::Debug::LogError(std::string("Main scene: the common interface assets: ") + error.what());
        co_return;
    }
    // Past this point the loads are polled once a frame. An error ends the routine before
    // LoadScene, so the title is not loaded and the groups are not freed.
    co_yield nullptr;
    while (true) {
        bool done = false;
        try {
            done = NameMapTable::Instance().AreCommonLoadsDone();
        } catch (const std::exception& error) {
            eng::Debug::LogError(std::string("Main scene: the common interface assets: ") + error.what());
            co_return;
        }
        if (done)
            break;
        co_yield nullptr;
    }
    if (StartupTask* task = SharedContext::Instance().GetStartupTask()) {
        task->Start();
        while (!task->IsDone())
            co_yield nullptr;
    }
    SceneRegistry& registry = SceneRegistry::Instance();
    const std::shared_ptr<ParameterSet>& source = registry.GetParameters();
    // Read before LoadScene is given the next set's parameters. For example, returnDirect at 1
    // passes a set with id 0, while 0, a missing key or no parameters at all pass null.
    const bool direct = source != nullptr && source->GetInt(kDirectTitleKey, 0) != 0;
    registry.LoadScene<TitleSceneSet>(direct ? ParameterSet::CreateWithId(0) : nullptr);
    co_yield nullptr;
    while (!registry.IsIdle())
        co_yield nullptr;
    registry.CompleteLoad();
    Log::Instance().Write(LogLevel::General, "Main scene: title scene set current");
    // The groups go last, after the title set has taken over from the scenes that used them.
    UnloadListedGroups();
}

}  // namespace game
