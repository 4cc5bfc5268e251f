/*
 * Drives the UI managers from three ordered tables: one of initialise calls, one of loading
 * routines and one of frame steps. Initialize runs the first table to its end, records this root
 * in Stepping, starts the second table's routines, and last queues its own LoadRoutine with the
 * owner. StepManagers walks the third table and is static, so it can go on after the root is gone,
 * which ManagersNeedStepper detects from the same record. The public order lists are read from the
 * tables themselves, and Tell announces a manager to the observer just before it is called.
 */
#include "game/ui/managers/UiSceneRoot.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "game/core/log/Log.h"
#include "game/system/assets/MeshColourTable.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/measure/MeasureService.h"
#include "game/system/messages/BannerOverlayHost.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/modes/SceneRequestOwner.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/providers/ProviderHolderA.h"
#include "game/system/providers/ProviderHolderB.h"
#include "game/system/scenes/SceneSetHost.h"
#include "game/system/scenes/TransitionRoutines.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/ui/hosts/AssetScreenHost.h"
#include "game/ui/hosts/ContinueScreenHost.h"
#include "game/ui/hosts/ContinueScreenSlot.h"
#include "game/ui/hosts/ViewerScreenHost.h"
#include "game/ui/managers/ActorWindowHost.h"
#include "game/ui/managers/AnyInputWaiter.h"
#include "game/ui/managers/CharacterPicker.h"
#include "game/ui/managers/CountdownOverlayHost.h"
#include "game/ui/managers/EventPanelManager.h"
#include "game/ui/managers/FadeViewHost.h"
#include "game/ui/managers/FormationWidgetHost.h"
#include "game/ui/managers/GuideWindowManager.h"
#include "game/ui/managers/LinesDisplay.h"
#include "game/ui/managers/PanelOverlayHost.h"
#include "game/ui/managers/ParameterPanelOverlay.h"
#include "game/ui/managers/PickListManager.h"
#include "game/ui/managers/PlayStatsHost.h"
#include "game/ui/managers/RecordTextWindow.h"
#include "game/ui/managers/ResultPopupManager.h"
#include "game/ui/managers/SaveViewHost.h"
#include "game/ui/managers/SceneUiManager.h"
#include "game/ui/managers/SelectionLauncher.h"
#include "game/ui/managers/TextPanelOverlay.h"
#include "game/ui/managers/TextSequenceOverlay.h"
#include "game/ui/managers/UiManagerB.h"
#include "game/ui/managers/UiManagerC.h"
#include "game/ui/managers/UiManagerK.h"
#include "game/ui/managers/UiManagerL.h"
#include "game/ui/managers/UiManagerM.h"
#include "game/ui/managers/UiManagerN.h"
#include "game/ui/managers/UiPanelManager.h"
#include "game/ui/managers/UiScreenManager.h"
#include "game/ui/message/ChoiceListWindow.h"
#include "game/ui/message/MessageChoiceWindow.h"
#include "game/ui/message/MessageConfirmWindow.h"
#include "game/ui/message/MessageWindow.h"
#include "game/ui/message/MessageWindowPresenter.h"

namespace game {

namespace {
// One row of the initialise table. `run` is a plain function pointer, so the lambdas in the table
// must capture nothing and find their manager when they run.
struct InitStep {
    const char* name;
    void (*run)();
};
// One row of the loading table. `routine` only hands back a coroutine; Initialize starts it on the
// root.
struct SceneLoadStep {
    const char* name;
    eng::Routine (*routine)();
};
// A manager stepped each frame; `check` (when set) decides whether it steps this frame.
struct FrameStep {
    // The name is what FrameOrder lists and what the observer is told; nothing looks a manager up
    // by it.
    const char* name;
    void (*run)();
    bool (*check)();
};

// A routine that ends without waiting. It lets a loading step with nothing to load still return
// something StartCoroutine can take.
eng::Routine Nothing() {
    co_return;
}

// The particle meshes' colours, read before any effect loads. A missing or broken colour file is one error
// line naming it; the table stays empty, so meshes keep their own colours and the scene goes on.
eng::Routine LoadMeshColours() {
    // Only eng::Exception is turned into an error line; an exception of another type leaves the
    // routine.
    try {
        MeshColourTable::Instance().Load();
        Log::Instance().Write(LogLevel::General, fmt::format("UI scene: mesh colours read for {} meshes",
                                                             MeshColourTable::Instance().size()));
    } catch (const eng::Exception& error) {
        eng::Debug::LogError(fmt::format("UI scene: {}", error.what()));
    }
    // Nothing here waits for a frame; the co_return is what makes the function a coroutine, as the
    // loading table requires.
    co_return;
}

// Whether the name table names the screen a host loads; when it names none, one line says the host shows
// nothing and its load is not started.
bool NamesScreen(const char* host, const char* group, const char* key) {
    // An empty name is how the table's answer "not listed" is recognised.
    if (!NameMapTable::Instance().GetName<eng::GameObject>(group, key).empty())
        return true;
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("{}: the name table names no screen for {}/{}; it shows nothing", host, group, key));
    return false;
}

// Each step reaches its manager through Instance(): a missing one is the null-reference error.
const std::vector<InitStep>& InitSteps() {
    // Built once, on the first call. Building it only stores function pointers, so InitialiseOrder
    // can be asked before the managers exist. The order matters: the banner step takes the game
    // object of TextPanelOverlay, which is initialised four rows earlier at the latest when its
    // turn comes.
    static const std::vector<InitStep> steps{
        {"MessageWindow", [] { MessageWindow::Instance()->Initialize(); }},
        {"MessageConfirmWindow", [] { MessageConfirmWindow::Instance()->Initialize(); }},
        {"MessageChoiceWindow", [] { MessageChoiceWindow::Instance()->Initialize(); }},
        {"ChoiceListWindow", [] { ChoiceListWindow::Instance()->Initialize(); }},
        {"UiManagerB", [] { UiManagerB::Instance()->Initialize(); }},
        {"ParameterPanelOverlay", [] { ParameterPanelOverlay::Instance()->Initialize(); }},
        {"TextPanelOverlay", [] { TextPanelOverlay::Instance()->Initialize(); }},
        {"UiManagerC", [] { UiManagerC::Instance()->Initialize(); }},
        // The banner host is no component: its view goes beside the caption overlay's on the kept UI, so
        // that it outlives the scene that is active when it is made.
        {"BannerOverlayHost",
         [] { BannerOverlayHost::Instance().Init(TextPanelOverlay::Instance()->gameObject()); }},
        {"MeasureService", [] { MeasureService::Instance()->Initialize(); }},
        {"ProviderHolderA", [] { ProviderHolderA::Instance()->Setup(); }},
        {"ProviderHolderB", [] { ProviderHolderB::Instance()->Setup(); }},
    };
    return steps;
}

// The row order is the order in which the routines are started, not the order in which they
// finish, since Initialize does not wait for one before starting the next. The mesh colours come
// first, and their routine does its reading without a frame's wait.
const std::vector<SceneLoadStep>& LoadSteps() {
    static const std::vector<SceneLoadStep> steps{
        {"MeshColourTable", [] { return LoadMeshColours(); }},
        {"PickListManager", [] { return PickListManager::Instance()->LoadRoutine(); }},
        {"SelectionLauncher", [] { return SelectionLauncher::Instance()->LoadRoutine(); }},
        {"ResultPopupManager", [] { return ResultPopupManager::Instance()->LoadRoutine(); }},
        {"EventPanelManager", [] { return EventPanelManager::Instance()->LoadRoutine(); }},
        {"TextSequenceOverlay", [] { return TextSequenceOverlay::Instance()->InitRoutine(); }},
        {"CharacterPicker", [] { return CharacterPicker::Instance()->LoadRoutine(); }},
        {"UiScreenManager", [] { return UiScreenManager::Instance()->LoadRoutine(); }},
        {"SaveViewHost", [] { return SaveViewHost::Instance()->LoadRoutine(); }},
        {"FadeViewHost", [] { return FadeViewHost::Instance()->LoadRoutine(); }},
        {"PanelOverlayHost", [] { return PanelOverlayHost::Instance()->LoadRoutine(); }},
        {"CountdownOverlayHost", [] { return CountdownOverlayHost::Instance()->LoadRoutine(); }},
        {"RecordTextWindow", [] { return RecordTextWindow::Instance()->InitRoutine(); }},
        {"ContinueScreenHost",
         [] {
             // The name is checked before LoadRoutine is called, so without a screen the host's
             // loading is never created and the step returns the empty routine instead.
             const eng::Ref<ContinueScreenHost>& host = ContinueScreenHost::Instance();
             return NamesScreen("ContinueScreenHost", ContinueScreenSlot::kPrefabGroup,
                                ContinueScreenSlot::kPrefabKey)
                        ? host->LoadRoutine()
                        : Nothing();
         }},
        {"PlayStatsHost", [] { return PlayStatsHost::Instance()->LoadRoutine(); }},
        {"ViewerScreenHost",
         [] {
             // The same choice as for ContinueScreenHost, except that the group and key belong to
             // the host itself rather than to a slot class.
             const eng::Ref<ViewerScreenHost>& host = ViewerScreenHost::Instance();
             return NamesScreen("ViewerScreenHost", ViewerScreenHost::kPrefabGroup,
                                ViewerScreenHost::kPrefabKey)
                        ? host->LoadRoutineWith(nullptr)
                        : Nothing();
         }},
        {"ActorWindowHost", [] { return ActorWindowHost::Instance()->LoadRoutine(); }},
        {"AssetScreenHost", [] { return AssetScreenHost::Instance()->LoadRoutine(); }},
        {"LinesDisplayHost", [] { return LinesDisplayHost::Instance()->LoadRoutine(); }},
    };
    return steps;
}

// The per-frame table, in calling order. The last five rows carry a check and the others pass
// nullptr, which means they step each frame. GuideWindowManager goes through IfExists, so its row
// does nothing while there is none, whereas the other rows call straight through Instance().
const std::vector<FrameStep>& FrameSteps() {
    static const std::vector<FrameStep> steps{
        {"MessageConfirmWindow", [] { MessageConfirmWindow::Instance()->Tick(); }, nullptr},
        {"MessageChoiceWindow", [] { MessageChoiceWindow::Instance()->Tick(); }, nullptr},
        {"ParameterPanelOverlay", [] { ParameterPanelOverlay::Instance()->Tick(); }, nullptr},
        {"TextPanelOverlay", [] { TextPanelOverlay::Instance()->Tick(); }, nullptr},
        {"PickListManager", [] { PickListManager::Instance()->Tick(); }, nullptr},
        {"SelectionLauncher", [] { SelectionLauncher::Instance()->Tick(); }, nullptr},
        {"ResultPopupManager", [] { ResultPopupManager::Instance()->Tick(); }, nullptr},
        {"SceneUiManager", [] { SceneUiManager::Instance()->Tick(); }, nullptr},
        {"EventPanelManager", [] { EventPanelManager::Instance()->Tick(); }, nullptr},
        {"TextSequenceOverlay", [] { TextSequenceOverlay::Instance()->Tick(); }, nullptr},
        {"CharacterPicker", [] { CharacterPicker::Instance()->Tick(); }, nullptr},
        {"UiManagerK", [] { UiManagerK::Instance()->Tick(); }, nullptr},
        {"AnyInputWaiter", [] { AnyInputWaiter::Instance()->Tick(); }, nullptr},
        {"GuideWindowManager", [] { GuideWindowManager::IfExists([](GuideWindowManager& g) { g.Tick(); }); },
         nullptr},
        {"ChoiceListWindow", [] { ChoiceListWindow::Instance()->Tick(); }, nullptr},
        // The record text window's widget: its requested state (shown by a script, closed by the player)
        // takes effect on its frame step.
        {"RecordTextWindow", [] { RecordTextWindow::Instance()->Refresh(); }, nullptr},
        {"UiScreenManager", [] { UiScreenManager::Instance()->Tick(); }, nullptr},
        {"SaveViewHost", [] { SaveViewHost::Instance()->Tick(); }, nullptr},
        {"FadeViewHost", [] { FadeViewHost::Instance()->Tick(); }, nullptr},
        {"PanelOverlayHost", [] { PanelOverlayHost::Instance()->Tick(); }, nullptr},
        {"CountdownOverlayHost", [] { CountdownOverlayHost::Instance()->Tick(); }, nullptr},
        {"UiPanelManager", [] { UiPanelManager::Instance()->Tick(); }, nullptr},
        {"UiManagerC", [] { UiManagerC::Instance()->Tick(); }, nullptr},
        {"FormationWidgetHost", [] { FormationWidgetHost::Instance()->Tick(); }, nullptr},
        {"ContinueScreenHost", [] { ContinueScreenHost::Instance()->Tick(); }, nullptr},
        {"PlayStatsHost", [] { PlayStatsHost::Instance()->Tick(); }, nullptr},
        {"ViewerScreenHost", [] { ViewerScreenHost::Instance()->Tick(); }, nullptr},
        {"ActorWindowHost", [] { ActorWindowHost::Instance()->Tick(); }, nullptr},
        {"AssetScreenHost", [] { AssetScreenHost::Instance()->Tick(); }, nullptr},
        {"UiManagerL", [] { UiManagerL::Instance()->Tick(); },
         [] { return UiManagerL::Instance()->IsActive(); }},
        {"UiManagerM", [] { UiManagerM::Instance()->Tick(); },
         [] { return UiManagerM::Instance()->IsActive(); }},
        {"UiManagerN", [] { UiManagerN::Instance()->Tick(0); },
         [] { return UiManagerN::Instance()->IsActive(); }},
        {"ProviderHolderA", [] { ProviderHolderA::Instance()->Tick(); },
         [] { return ProviderHolderA::Instance()->IsReady(); }},
        {"ProviderHolderB", [] { ProviderHolderB::Instance()->Tick(); },
         [] { return ProviderHolderB::Instance()->IsReady(); }},
    };
    return steps;
}

// Works for the three row types because each has a `name`; the names are copied into strings in
// row order.
template <class Step>
std::vector<std::string> NamesOf(const std::vector<Step>& steps) {
    std::vector<std::string> names;
    for (const Step& step : steps)
        names.emplace_back(step.name);
    return names;
}

// Called before the manager, not after, so when a call throws, the last pair the observer heard
// names the manager that failed. A full Initialize begins with ("init", "MessageWindow").
void Tell(const std::string& phase, const char* manager) {
    if (const auto& observer = UiSceneRoot::Observer())
        observer(phase, manager);
}

void Report(const std::string& text) {
    Log::Instance().Write(LogLevel::General, "UI scene: " + text);
}

// The root that last initialised the managers; empty before any did. It steps them while it lives.
struct SteppingRoot {
    // Turns empty when the root is destroyed, which is what ManagersNeedStepper looks for.
    eng::Ref<UiSceneRoot> root;
    // Tells "the root is gone" from "no root has initialised anything yet": `root` is empty in
    // both cases.
    bool initialised = false;
};
// The one shared record of who steps the managers. The registered reset puts it back to "never
// initialised", after which ManagersNeedStepper answers false until a root initialises again.
SteppingRoot& Stepping() {
    static SteppingRoot stepping;
    ENG_REGISTER_STATIC_RESET([] { stepping = SteppingRoot{}; });
    return stepping;
}
}  // namespace

// The default is a lambda that does nothing rather than an empty function, because calling an
// empty std::function throws; a screen can thus call it without testing it first. The registered
// reset restores the same default.
std::function<void()>& UiSceneRoot::ReturnCallback() {
    static std::function<void()> callback = [] {};
    ENG_REGISTER_STATIC_RESET([] { callback = [] {}; });
    return callback;
}

void UiSceneRoot::ResetReturnCallback() {
    ReturnCallback() = [] {};
}

// Empty by default, unlike the return callback, so Tell has to test it before each call.
std::function<void(const std::string&, const std::string&)>& UiSceneRoot::Observer() {
    static std::function<void(const std::string&, const std::string&)> observer;
    ENG_REGISTER_STATIC_RESET([] { observer = nullptr; });
    return observer;
}

// Copied from the table once and kept, so the returned reference stays valid and the list cannot
// drift from what Initialize runs.
const std::vector<std::string>& UiSceneRoot::InitialiseOrder() {
    static const std::vector<std::string> names = NamesOf(InitSteps());
    return names;
}

const std::vector<std::string>& UiSceneRoot::LoadingOrder() {
    static const std::vector<std::string> names = NamesOf(LoadSteps());
    return names;
}

// Lists the rows with a check too, so a name in it does not mean that the manager steps in a given
// frame.
const std::vector<std::string>& UiSceneRoot::FrameOrder() {
    static const std::vector<std::string> names = NamesOf(FrameSteps());
    return names;
}

// Calls straight through to the managers, so an exception from an initialise step leaves at once:
// Stepping is not updated, no loading routine starts and the root's own routine is never queued.
void UiSceneRoot::Initialize() {
    ResetReturnCallback();
    // Either canvas may be unset in the scene; the one that is set is still prepared.
    for (const eng::Ref<eng::Canvas>& canvas : {canvasA, canvasB}) {
        if (!canvas)
            continue;
        // Stays in force until the announcement in LoadRoutine, which is given the same canvases,
        // moves them to the visible layer.
        canvas->gameObject()->set_layer(kHiddenLayer);
        canvas->set_worldCamera(SceneRootHooks::UiCamera());
    }
    // Shared, because the task queued with the owner at the end keeps using the runner after this
    // function has returned. The routine is created here but does not run until the runner steps
    // it.
    auto loading = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    loading->Add(CoroutineTask::Create(LoadRoutine()));

    // Runs to its end before the first loading routine starts, so a routine can count on the
    // initialise steps of the other managers as well as its own.
    for (const InitStep& step : InitSteps()) {
        Tell("init", step.name);
        step.run();
    }
    // Recorded only once the initialise steps are all through, and before loading starts. A later
    // root overwrites the record, so the most recent one to get this far counts.
    Stepping() = SteppingRoot{eng::Ref<UiSceneRoot>(this), true};
    Report(fmt::format("managers initialised ({})", fmt::join(InitialiseOrder(), ", ")));
    // These coroutines are started on the root, unlike the widget host's bring-up further down.
    // None is waited for here, and LoadRoutine does not wait for them either.
    for (const SceneLoadStep& step : LoadSteps()) {
        Tell("load", step.name);
        StartCoroutine(step.routine());
    }
    Report(fmt::format("managers loading ({})", fmt::join(LoadingOrder(), ", ")));
    // The widget host's bring-up runs on the host itself, which lives as long as the kept UI.
    Tell("start", "FormationWidgetHost");
    {
        // This host has no row in the loading table, so LoadingOrder leaves it out and the
        // observer hears the phase "start" instead of "load".
        const eng::Ref<FormationWidgetHost>& widgetHost = FormationWidgetHost::Instance();
        widgetHost->StartRoutine(widgetHost->CreateBringUp().Share());
    }

    // Without its placeholder the scene would otherwise never be queued, and start-up would wait on it for
    // ever: the scene goes on without it.
    if (placeholder)
        eng::Object::Destroy(placeholder->gameObject());
    else
        Log::Instance().WriteWarning(
            LogLevel::General,
            fmt::format("UI scene: '{}' has no placeholder to remove; going on", gameObject()->name()));

    // GetOwnerAs gives null both for a missing owner and for one of another type. In that case the
    // runner is dropped with its routine when this function returns, while the managers stay
    // initialised and their loading goes on.
    if (SceneSetHost* owner = GetOwnerAs<SceneSetHost>())
        owner->EnqueueTask(RunnerTask::Create(loading));
    else
        Log::Instance().WriteWarning(
            LogLevel::General,
            fmt::format(
                "UI scene: '{}' has no scene-set host as its owner; it does not warm up or report ready",
                gameObject()->name()));
}

// The root's own loading, stepped by the owner's task once it is queued. It waits for the message
// tables, collects what the announcement needs, then passes on one step of the announcement per
// frame until that ends.
eng::Routine UiSceneRoot::LoadRoutine() {
    // The warm-up shows a message: while start-up is still loading the message tables it waits for them (a
    // load that fails stops start-up, which says so).
    while (MessageTable::HasInstance() && !MessageTable::Instance()->IsLoaded())
        co_yield nullptr;
    // Bundles what TransitionRoutines needs from this scene: how to show and close the message,
    // which objects belong on the UI layer, and where to report. The callbacks capture nothing, so
    // they hold no pointer to the root.
    TransitionRoutines::Announcement announcement;
    announcement.show = [](std::int32_t windowType) {
        MessageWindowPresenter::Instance().Show(kWarmupKey, windowType, 0, true, 0, false, 0, 0.0f);
        Report(fmt::format("warm-up message '{}' shown in window type {}", kWarmupKey, windowType));
    };
    announcement.close = [] { MessageWindowPresenter::Instance().Close(); };
    // Unset canvases are left out here because gameObject() is called on each one that is added.
    for (const eng::Ref<eng::Canvas>& canvas : {canvasA, canvasB})
        if (canvas)
            announcement.uiLayerObjects.emplace_back(canvas->gameObject());
    announcement.report = [](const std::string& text) { Report(text); };
    // Stepped here: the owner's runner steps this routine itself and does not run nested ones.
    for (eng::Routine announce = TransitionRoutines::AnnounceAndRequestScene(*this, std::move(announcement));
         announce.MoveNext();)
        co_yield nullptr;
}

// Asks HasInstance() first, unlike the initialise steps: on leaving the scene a manager may be
// gone already, and that must not raise an error. The record in Stepping is left alone, so the
// root counts as the stepper until it is destroyed.
void UiSceneRoot::Release() {
    if (UiManagerM::HasInstance())
        UiManagerM::Instance()->DropHandle();
    if (ProviderHolderB::HasInstance())
        ProviderHolderB::Instance()->Release();
}

// The root adds nothing of its own to the frame, so whoever calls StepManagers in its place gives
// the managers the same frame.
void UiSceneRoot::Update() {
    StepManagers();
}

// With no root so far (initialised false) the answer is false; with a living root (true, set) it
// is false; once that root is destroyed (true, empty) it is true.
bool UiSceneRoot::ManagersNeedStepper() {
    const SteppingRoot& stepping = Stepping();
    return stepping.initialised && !stepping.root;
}

// Goes through the table in one pass. An exception from a check or a step ends the pass, and the
// managers after it miss that frame.
void UiSceneRoot::StepManagers() {
    for (const FrameStep& step : FrameSteps()) {
        // The check is asked when its row is reached, not before the pass, so a change made by an
        // earlier manager counts in the same frame. While UiManagerM is inactive the observer
        // hears ("check", "UiManagerM") and no "tick"; once it is active, it hears both.
        if (step.check != nullptr) {
            Tell("check", step.name);
            if (!step.check())
                continue;
        }
        Tell("tick", step.name);
        step.run();
    }
}

void UiSceneRoot::RequestOwnScene() {
    // dynamic_cast gives null for a null owner as well as for one that takes no scene requests, so
    // one test covers both cases.
    if (auto* owner = dynamic_cast<SceneRequestOwner*>(SceneRootBase::GetOwner(this)))
        owner->RequestScene(GetSceneName());
}

}  // namespace game
