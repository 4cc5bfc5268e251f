/*
 * Drives the field through the owner's main scene states: the enter, update and exit handlers load
 * a map (1), run it (3), lay the menu over it (5) and step it under others. Work that spans frames
 * is built from task runners and routines and queued on the owner, while one state machine holds
 * the walking phase and another the overlay's. Initialize has to come before the handlers, as it
 * makes both machines; the set-up it queues makes the map controller that StartLoading demands.
 * FinishLoading then asks for state 3, where EnterField picks the phase from the parameters.
 */
#include "game/field/view/FieldSceneController.h"

#include "game/data/rules/ShakeController.h"
#include "game/data/rules/ShakeRequests.h"
#include "game/field/map/FieldMoveContext.h"
#include "game/field/view/FieldMapInfo.h"
#include "game/field/view/IFieldKeyGuide.h"
#include "game/field/view/MapGraphicsInputListener.h"
#include "game/system/messages/MessageTimedGate.h"

#include <cstddef>
#include <exception>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/actors/FieldEffectDirector.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/events/IFieldEventManager.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/map/FieldSpriteEffectManager.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/MapHistoryRule.h"
#include "game/field/view/FieldCapture.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldSceneSeams.h"
#include "game/field/view/FieldTrigger.h"
#include "game/field/view/MapLinkAction.h"
#include "game/field/view/PendingHandOver.h"
#include "game/field/view/TouchMoveController.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/save/SaveGameHooks.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/BattleParameters.h"
#include "game/system/scenes/MainSceneSetController.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/timers/TimerManager.h"
#include "game/ui/hosts/ContinueScreenHost.h"
#include "game/ui/managers/MenuOverlayLink.h"
#include "game/ui/managers/PanelOverlayFacade.h"
#include "game/ui/managers/TimeLimitHud.h"
#include "game/ui/managers/TouchPointer.h"

namespace game {

namespace {
// Adds the tasks in list order, which matters in sequential mode. The braces at a call site are
// evaluated left to right while the runner is being built, so a factory called there runs before
// its task's turn; whatever has to look at later state belongs inside the step's lambda or
// routine.
std::shared_ptr<TaskRunner> Runner(std::int32_t mode, std::initializer_list<TaskPtr> tasks) {
    auto runner = std::make_shared<TaskRunner>(mode);
    for (const TaskPtr& task : tasks)
        runner->Add(task);
    return runner;
}

TaskPtr RunnerOf(std::int32_t mode, std::initializer_list<TaskPtr> tasks) {
    return RunnerTask::Create(Runner(mode, tasks));
}

FieldSceneSeams& Seams() {
    return FieldSceneSeams::Current();
}

// An id without a record gives no name instead of an error. StartArrival hands that on to the
// transition as it is, and StartReturn reads it as a plain return to walking.
std::optional<std::string> EventScriptName(std::int32_t eventId) {
    if (const Table3Record* event = RecordLookup::Find<Table3Record>(eventId))
        return event->GetString0();
    return std::nullopt;
}
}  // namespace

// The three lists sit behind pointers so that null can mean released: Release drops them, and
// SetSceneVisible then leaves at once instead of collecting components of a scene being taken
// down.
FieldSceneController::FieldSceneController()
    : savedRenderers_(std::make_unique<std::vector<std::pair<eng::Ref<eng::Behaviour>, bool>>>()),
      savedBehavioursA_(std::make_unique<std::vector<std::pair<eng::Ref<eng::Behaviour>, bool>>>()),
      savedBehavioursB_(std::make_unique<std::vector<std::pair<eng::Ref<eng::Behaviour>, bool>>>()) {}

// --- parameters ---------------------------------------------------------------------------------------

std::shared_ptr<ParameterSet> FieldSceneController::MakeParams(bool flag) {
    auto parameters = std::make_shared<ParameterSet>();
    parameters->SetInt(kOpenFlagKey, flag ? 1 : 0);
    return parameters;
}

// EnterField tests both values for being above 0. With arrival 1 and plain 0 it enters the arrival
// phase, which hands on the event name of arrivalEventId; with 1 and 1 it takes the faded walk-in;
// with arrival 0 the plain value alone starts no arrival.
std::shared_ptr<ParameterSet> FieldSceneController::MakeArrivalParams(std::int32_t arrival,
                                                                      std::int32_t plain) {
    auto parameters = MakeParams(false);
    parameters->SetInt(kArrivalKey, arrival);
    parameters->SetInt(kPlainKey, plain);
    return parameters;
}

std::shared_ptr<ParameterSet> FieldSceneController::MakeReturnParams() {
    auto parameters = MakeParams(false);
    parameters->SetInt(kReturnKey, 1);
    return parameters;
}

// --- owner ----------------------------------------------------------------------------------------------

void FieldSceneController::SetOwner(FieldSceneOwner* owner, eng::Component* ownerComponent) {
    // The owner is kept twice: the interface pointer makes the calls, and the component tells
    // whether the object behind it still exists, which the bare pointer cannot. Passing an owner
    // without a component therefore counts as having no owner.
    owner_ = owner;
    ownerComponent_ = ownerComponent;
}

// Ask anew at each use and do not keep the result over frames: the owner may go before a queued
// step runs. Null is an ordinary answer.
FieldSceneOwner* FieldSceneController::GetSceneOwner() const {
    if (owner_ == nullptr || !ownerComponent_)
        return nullptr;
    return owner_;
}

std::shared_ptr<ParameterSet> FieldSceneController::OwnerParameters() const {
    FieldSceneOwner* owner = GetSceneOwner();
    return owner != nullptr ? owner->GetStateParameters() : nullptr;
}

// Without an owner the task is dropped, so a phase that counts on its queued steps to leave it,
// such as kReturn, stays where it is.
void FieldSceneController::QueueOnOwner(TaskPtr task) {
    if (FieldSceneOwner* owner = GetSceneOwner())
        owner->EnqueueTask(std::move(task));
}

// A step that answers true is done; one that answers false holds up its runner and is asked again,
// as FinishLoading does while the owner is inactive.
TaskPtr FieldSceneController::ControllerStep(std::function<bool()> step) {
    return ActionTask::Create(std::move(step));
}

// With no focus wait set, or one that answers null, a step that ends at once takes its place, so
// callers can list the result without testing it.
TaskPtr FieldSceneController::FocusWait(std::int32_t mode) const {
    TaskPtr wait;
    if (const auto& focusWait = Seams().focusWait)
        wait = focusWait(mode);
    return wait != nullptr ? wait : ControllerStep([] { return true; });
}

void FieldSceneController::SetInput(bool enabled) {
    fieldInput->SetEnabled(enabled);
}

// --- life cycle -----------------------------------------------------------------------------------------

void FieldSceneController::Initialize() {
    // These hooks are stored outside this object and may be called after it is destroyed, so they
    // capture a reference that tests false by then instead of a bare this. Release also empties
    // them, for an object that is released before it is destroyed.
    const eng::Ref<FieldSceneController> self(this);
    FieldLocationState::Instance().captureCallback = [self] {
        if (self)
            self->StoreLocation();
    };
    // Takes the command QueueSceneState5 puts off during a step. StepEnded runs or clears it, and
    // StartLoading clears it so that nothing asked for on the old map runs on the next one.
    pendingRequest_ = std::make_unique<DeferredCommandSlot>();
    // The menu over the field ends the overlay through this hand-off when the player leaves it.
    MenuOverlayLink::fieldAction() = [self] {
        if (self)
            self->CloseOverlay();
    };
    // A restored save loads the saved location's map through this scene while it runs.
    SaveGameHooks::Current().loadSavedMap = [self] {
        if (self)
            self->LoadSavedMap();
    };

    mapBuilder_ = FieldMapLoader::GetBuilder();
    mapBuilder_->SetHolder(transform());
    mapBuilder_->poolParent = builderSetting;
    mapBuilder_->LoadResources(FieldSpriteEffectManager::Instance());

    // The on-screen display is set up, loaded and torn down by its own scene's root (MapGraphicsSceneRoot).

    CreateEffectDirector();

    // SetUpMapView has to finish first because it makes the map controller, which both routines
    // use. The routines need no order between them: one waits for the display while the other
    // hands on sprite effects.
    auto setUp = Runner(TaskRunner::kSequential,
                        {ActionTask::Create([this] { return SetUpMapView(); }),
                         RunnerOf(TaskRunner::kParallel, {CoroutineTask::Create(SetUpRoutine()),
                                                          CoroutineTask::Create(EffectRoutine())})});
    auto parallel = Runner(TaskRunner::kParallel, {RunnerTask::Create(setUp)});
    // The flag is raised after the whole set-up runner has ended, and the scene request comes
    // last, once the controller and its views are made.
    QueueOnOwner(RunnerOf(TaskRunner::kSequential, {RunnerTask::Create(parallel), ControllerStep([this] {
                                                        setUpDone_ = true;
                                                        return true;
                                                    }),
                                                    CoroutineTask::Create(RequestNextSceneRoutine())}));

    // The first handler runs on entering a state, the second on each update. kIdle has neither, so
    // the field rests there; kArrival and kReturn have just an entry, which queues tasks.
    fieldStates_ = std::make_unique<StateMachine<std::int32_t>>();
    fieldStates_->AddState(kIdle);
    fieldStates_->AddState(kArrival, [this] { StartArrival(); });
    fieldStates_->AddState(kReturn, [this] { StartReturn(); });
    fieldStates_->AddState(
        kWalking, [this] { EnterWalking(); }, [this] { UpdateWalking(); });
    fieldStates_->AddState(
        kWaitForStop, [this] { EnterWaitForStop(); }, [this] { UpdateWaitForStop(); });
    fieldStates_->AddState(
        kWaitForCamera, [this] { SetInput(false); }, [this] { UpdateWaitForCamera(); });

    overlayStates_ = std::make_unique<StateMachine<std::int32_t>>();
    overlayStates_->AddState(kOverlayOpening);
    overlayStates_->AddState(kOverlayOpen, nullptr, nullptr);
    overlayStates_->AddState(kOverlayClosing, nullptr, [this] { UpdateOverlayClosing(); });

    alternateBuilderActive_ = false;
    nextBuilder_ = nullptr;
    previousBuilder_ = nullptr;
}

void FieldSceneController::CreateEffectDirector() {
    // One director plays the field's entry effects; a scene set up again keeps the one already there.
    if (FieldEffectDirector::HasInstance())
        return;
    eng::GameObject* holder = eng::GameObject::Create("FieldEffects");
    holder->transform()->SetParent(transform(), false);
    auto* director = holder->AddComponent<FieldEffectDirector>();
    director->parent = holder->transform();
    director->Initialize();
    FieldEffectDirector::LoadAllEffects();
}

std::unique_ptr<FieldMapController> FieldSceneController::CreateMapController() {
    return std::make_unique<FieldMapController>();
}

bool FieldSceneController::SetUpMapView() {
    FieldSceneOwner* owner = GetSceneOwner();
    host_ = owner != nullptr ? owner->GetFieldHost() : nullptr;
    fieldCamera_ = CreateMapController();
    try {
        fieldCamera_->Initialize(gameObject(), host_, mapBuilder_);
    } catch (const std::exception& e) {
        eng::Debug::LogError(e.what());
    }
    // The map links the party leaves through push and pop its map history.
    fieldCamera_->mapListProvider = &MapHistoryRule::Apply;
    // The casts give null for a guide that is unset or does not implement the interface, so such
    // an object is passed as no guide.
    fieldCamera_->SetKeyGuides(dynamic_cast<IFieldKeyGuide*>(keyGuide.get()),
                               dynamic_cast<IFieldKeyGuide*>(mapKeyGuide.get()));
    FieldSpriteEffectManager::Instance();
    fieldCamera_->CreateMapViews(viewRoot.get());
    fieldCamera_->CreateActors();
    // The map's control handlers hear the field's input.
    if (fieldInput != nullptr) {
        const std::vector<IFieldInputListener*> handlers = fieldCamera_->GetControlHandlers();
        fieldInput->AddListeners(handlers);
    }
    // The field's touch movement: its binding on a child of the scene, driving the scene's touch pointer.
    if (!touchMove_) {
        eng::GameObject* touchObject = eng::GameObject::Create("TouchMove");
        touchObject->transform()->SetParent(transform(), false);
        touchMove_ = touchObject->AddComponent<TouchMoveController>();
        touchMove_->pointer = touchPointer;
        touchMove_->input = fieldInput;
    }

    // These callbacks may capture this directly: the map controller belongs to this object and
    // Release drops it, unlike the outside holders of the hooks set in Initialize.
    fieldCamera_->onMenuRequest = [this] { QueueSceneState5(); };
    fieldCamera_->onSceneState6Request = [this](std::int32_t value, bool flag) {
        OpenSceneState6(value, flag);
    };
    fieldCamera_->onSceneState16Request = [this] { OpenSceneState16(); };
    fieldCamera_->onStepEnded = [this](bool abort) { return StepEnded(abort); };
    fieldCamera_->onAfterStop = [this](std::function<void()> action) { QueueAfterStop(std::move(action)); };
    fieldCamera_->onInputTableSource = [this](std::int32_t table) { SelectInputTableFor(table); };
    fieldCamera_->isWalking = [this] { return IsWalking(); };
    fieldCamera_->onMapReady = [this] {
        NotifyActiveObjectsA();
        // Scripts may move the player from now on, until the next map change request.
        if (IFieldEventManager* manager = FieldEventSeams::Current().manager)
            manager->SetMapReady(true);
        // A popup an event asked to keep shakes the field again (a battle in between stopped it).
        if (ShakeController::HasInstance())
            ShakeRequests::Instance().Apply();
    };

    FieldCapture::Instance().SetMapController(fieldCamera_.get());
    TimeLimitHud::IfExists([](TimeLimitHud& display) { display.Setup(); });
    locationBanner_ = std::make_unique<FieldNotice>();
    returnEventName_.reset();
    RegisterDebugTargets();
    return true;
}

void FieldSceneController::Release() {
    // A second call changes nothing. The order below matters: outside holders let go first, then
    // the map controller goes, then the builders it worked with, and the state machines are
    // emptied after that.
    if (released_)
        return;
    released_ = true;
    ReleaseDebugTargets();
    if (eng::RenderTexture* layer =
            ScreenManager::HasInstance() ? ScreenManager::Instance().GetLayerTexture(1) : nullptr) {
        layer->FillColor(eng::Color::clear());
        layer->FillDepth(1.0f);
    }
    ResetRefs();
    owner_ = nullptr;
    ownerComponent_ = nullptr;
    FieldLocationState::Instance().captureCallback = nullptr;
    SaveGameHooks::Current().loadSavedMap = nullptr;
    // The input was handed a bare pointer to the listener, so the listener is taken off the list
    // before it is destroyed.
    if (hudListener_ != nullptr && fieldInput)
        fieldInput->RemoveListener(hudListener_.get());
    hudListener_ = nullptr;
    MenuOverlayLink::fieldAction() = nullptr;
    // Its binding group is cleared as it goes.
    if (touchMove_)
        eng::Object::Destroy(touchMove_->gameObject());
    touchMove_ = nullptr;
    if (MapGraphics::HasInstance() && MapGraphics::Instance() != nullptr)
        MapGraphics::Instance()->cameraQuery = nullptr;
    FieldCapture::Instance().Release();
    // The hub's field provider would forget the field here: no provider of it is described.
    if (pendingRequest_ != nullptr)
        pendingRequest_->Clear();
    pendingRequest_ = nullptr;
    if (fieldCamera_ != nullptr)
        fieldCamera_->Release();
    fieldCamera_ = nullptr;
    // With A set aside and B in use, A becomes the next builder. ExchangeBuilder sees that it
    // equals the previous one, lets A take B's map and puts A in use, so the Dispose below falls
    // on A. The map controller is already gone by now, so just the loader is told.
    if (previousBuilder_ != nullptr) {
        // The previous builder takes the map back and becomes the builder in use; the other is only dropped.
        nextBuilder_ = previousBuilder_;
        ExchangeBuilder();
        previousBuilder_ = nullptr;
        nextBuilder_ = nullptr;
    }
    if (mapBuilder_ != nullptr)
        mapBuilder_->Dispose();
    mapBuilder_ = nullptr;
    builderSetting = nullptr;
    if (fieldStates_ != nullptr)
        fieldStates_->ClearStates();
    if (overlayStates_ != nullptr)
        overlayStates_->ClearStates();
    if (locationBanner_ != nullptr)
        locationBanner_->Dispose();
    locationBanner_ = nullptr;
    // The map controller the effects point at is already gone here. That is allowed because
    // Dispose just drops the pointer and stops the timer; it must not start asking for the player.
    if (renderEffects_ != nullptr)
        renderEffects_->Dispose();
    renderEffects_ = nullptr;
    savedRenderers_ = nullptr;
    savedBehavioursA_ = nullptr;
    savedBehavioursB_ = nullptr;
    PendingHandOver::Instance().Clear();
}

// --- main scene states ----------------------------------------------------------------------------------

void FieldSceneController::OnSceneStateEnter(int state) {
    // An entry effect waits for the battle scene to take it over (its target). A main state other than the
    // battle entry and the battle itself means that never comes (the entry was left, the battle failed to
    // start or has ended): the effect is released so that the scene is not busy for ever.
    if (state != FieldEventHost::kBattleEntryState && state != FieldEventHost::kBattleSceneState &&
        FieldEffectDirector::HasInstance())
        FieldEffectDirector::Instance()->ReleaseHeldEffect();
    // States without a case still get to the broadcast after the switch, so the object groups are
    // set for them too; a number outside the range throws there.
    switch (state) {
        case 1:
            StartLoading();
            break;
        case 3:
            EnterField();
            break;
        case 4:
            SetInput(false);
            if (fieldCamera_ != nullptr)
                if (FieldActor* player = fieldCamera_->GetPlayer())
                    player->ClearPath(false);
            break;
        case 5:
            EnterOverlay();
            break;
        case 10:
            PanelOverlayFacade::Open();
            SetInput(false);
            break;
        case 6:
        case 7:
        case 8:
        case 9:
        case 11:
        case 12:
        case 16:
            SetInput(false);
            break;
        default:
            break;
    }
    BroadcastSceneState(state);
}

void FieldSceneController::OnSceneStateUpdate(int state) {
    switch (state) {
        case 1:
            if (mapBuilder_ != nullptr)
                mapBuilder_->Update();
            break;
        case 2:
            ObjectGroupRegistry::Instance().Signal3();
            if (fieldCamera_ != nullptr)
                fieldCamera_->UpdateView();
            break;
        case 3: {
            // No owner counts as active: just an owner that says it is inactive holds the phase
            // still. The markers are updated either way.
            FieldSceneOwner* owner = GetSceneOwner();
            if (owner == nullptr || owner->IsSceneOwnerActive())
                fieldStates_->Update();
            // The minimap's markers follow the player and the tracked objects every frame of the field.
            if (MapGraphics::HasInstance() && MapGraphics::Instance() != nullptr &&
                MapGraphics::Instance()->IsReady())
                MapGraphics::Instance()->UpdateMarkers();
            break;
        }
        case 4:
        case 11:
        case 12:
            // The state number doubles as the timer context, so timers made for another context,
            // such as the idle indicator's 3, do not count here. State 8 shares the movement below
            // but updates no timers.
            TimerManager::Instance().Update(state);
            CommonStep();
            break;
        case 5:
            overlayStates_->Update();
            break;
        case 8:
            CommonStep();
            break;
        default:
            break;
    }
}

void FieldSceneController::OnSceneStateExit(int state) {
    switch (state) {
        case 3:
            // Idle comes first, so the walking update no longer runs and IsWalking answers false
            // while the rest is shut down.
            fieldStates_->ChangeState(kIdle);
            if (locationBanner_ != nullptr)
                locationBanner_->Close();
            if (fieldCamera_ != nullptr)
                fieldCamera_->StopFieldActivity();
            break;
        case 5:
            if (fieldCamera_ != nullptr)
                fieldCamera_->ResetView(true);
            break;
        case 6:
        case 7:
            if (MapGraphics::HasInstance())
                MapGraphics::Instance()->SetVisible(fieldCamera_ != nullptr &&
                                                    fieldCamera_->IsLinkedValueZero());
            break;
        default:
            break;
    }
}

// One frame of the field without its walking phase. Movement is stepped before the view is
// updated, so that the view can follow where things stand in this frame.
void FieldSceneController::CommonStep() {
    if (fieldCamera_ == nullptr)
        return;
    fieldCamera_->StepMovement();
    ObjectGroupRegistry::Instance().Signal3();
    fieldCamera_->UpdateMovers();
    fieldCamera_->UpdateView();
    TimeLimitHud::IfExists([](TimeLimitHud& display) { display.Tick(); });
}

// --- loading --------------------------------------------------------------------------------------------

void FieldSceneController::StartLoading() {
    // Builds the whole load as one sequential runner and queues it, so this call returns before a
    // map is loaded. The input goes off first and comes back in EnterWalking, after FinishLoading
    // has asked for state 3.
    SetInput(false);
    if (pendingRequest_ != nullptr)
        pendingRequest_->Clear();
    // The hub's field provider is told only that loading starts (its notice): no provider is described.
    if (fieldCamera_ == nullptr)
        throw eng::NullReferenceException(
            "FieldSceneController: loading starts before the map controller exists");
    FieldMapController& camera = *fieldCamera_;
    // Without a request from the host this loads the place the controller already holds, such as
    // the one SetUpRoutine takes from the saved location. noRequest then leaves out the transition
    // and the black cover and lets the closing fade use the message gate.
    std::shared_ptr<MapLoadRequest> request = host_ != nullptr ? host_->GetMapChangeRequest() : nullptr;
    const bool noRequest = request == nullptr;
    if (!noRequest)
        camera.SetLoadRequest(request);

    auto loading = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    loading->Add(camera.MapPreparationStep());
    if (!noRequest)
        loading->Add(RunnerOf(TaskRunner::kParallel,
                              {camera.TransitionStartStep(), CoroutineTask::Create(ColorFadeRoutine(0.4f))}));
    loading->Add(camera.MapLoadStep());
    loading->Add(camera.ObjectPlacementRoutine(alternateBuilderActive_));
    // Comes after the new map's objects are placed and before the actors are built, so the actor
    // steps already work with the builder that stays in use. With no exchange waiting it ends at
    // once.
    loading->Add(ActionTask::Create([this] { return ExchangeBuilder(); }));
    loading->Add(camera.ActorBuildStep());
    loading->Add(camera.ActorStartRoutine());
    loading->Add(RunnerOf(TaskRunner::kParallel, {camera.EffectLoadRoutine(), camera.EffectFinishingStep()}));
    loading->Add(ActionTask::Create([this] {
        return !MapGraphics::HasInstance() || MapGraphics::Instance()->PrepareWithCamera(fieldCamera_.get());
    }));
    if (MapGraphics::HasInstance())
        loading->Add(CoroutineTask::Create(MapGraphics::Instance()->PreparationRoutine()));
    // From here the owner is in state 2, whose update keeps the view going during the reveal that
    // follows.
    loading->Add(CoroutineTask::Create(LoadingStepRoutineA()));
    // A map entered through a door reveals itself with the door's arriving side instead of the plain fade.
    TaskPtr reveal = !noRequest && MapLinkAction::HasArrival(request->GetLinkAction())
                         ? MapLinkAction::CreateArrivalTask(request->GetLinkAction(), request->GetMapId(),
                                                            AreFadesSkipped())
                         : CoroutineTask::Create(FadeRoutine(0.5f, noRequest));
    // Under the fade-in the map shows, the owner is told the field is ready, the actors show and
    // the cover lifts. FinishLoading is last because it moves the owner to state 3, where walking
    // can begin, and that must not happen behind a covered screen.
    loading->Add(camera.FadeInRoutine(
        Runner(TaskRunner::kSequential, {camera.MapShowStep(), CoroutineTask::Create(LoadingStepRoutineB()),
                                         camera.ActorShowRoutine(noRequest), reveal,
                                         ActionTask::Create([this] { return FinishLoading(); })})));
    loading->Add(CoroutineTask::Create(LoadingStepRoutineC()));
    QueueOnOwner(RunnerTask::Create(loading));
}

bool FieldSceneController::FinishLoading() {
    FieldSceneOwner* owner = GetSceneOwner();
    // Answering false repeats the step later, and nothing has been done yet at this point. Moving
    // the test below the save or the banner would repeat those while the owner is inactive.
    if (owner != nullptr && !owner->IsSceneOwnerActive())
        return false;
    FieldMapController* camera = fieldCamera_.get();
    if (camera != nullptr && camera->GetLoadRequest() != nullptr && !camera->GetLoadRequest()->HasPlacement())
        SaveToCurrentSlot();
    // Kind 1 shows both names, 2 the map's alone and 3 the area's alone. Other values show no
    // banner, among them the 0 used when there is no map controller.
    const std::int32_t kind = camera != nullptr ? camera->GetArrivalKind() : 0;
    const std::string mapName = mapBuilder_ != nullptr ? mapBuilder_->GetCurrentLinkedName() : std::string();
    const std::string areaName = camera != nullptr ? camera->GetAreaText() : std::string();
    if (locationBanner_ != nullptr) {
        if (kind == 1)
            locationBanner_->Show(mapName, areaName);
        else if (kind == 2)
            locationBanner_->Show(mapName, std::string());
        else if (kind == 3)
            locationBanner_->Show(std::string(), areaName);
    }
    if (camera != nullptr)
        LogFieldStage(*camera);
    if (owner != nullptr)
        owner->ChangeMainSceneState(3, nullptr);
    return true;
}

void FieldSceneController::LogFieldStage(const FieldMapController& camera) {
    const FieldEntity* map = camera.GetCurrentMap();
    const FieldActor* player = camera.GetPlayer();
    if (map == nullptr || player == nullptr) {
        Log::Instance().Write(LogLevel::General, "Field: no map was entered");
        return;
    }
    // The casts in the log line cut the fraction off: a tile of (4.75, 2.5) is written as (4, 2).
    const eng::Vector3 tile = camera.WorldToTile(player->transform()->position());
    const eng::Vector3 facing = player->GetFacing();
    const std::int32_t music =
        SoundManager::HasInstance() ? SoundManager::Instance()->GetMusicChannelSoundId(0) : 0;
    Log::Instance().Write(
        LogLevel::General,
        fmt::format("Field: entered map {} ({}) at tile ({}, {}) facing {}, leader slot {}, music {}",
                    map->GetId(), map->GetName(), static_cast<int>(tile.x), static_cast<int>(tile.y),
                    DirectionUtil::ToFlags({facing.x, facing.y}), camera.GetLeaderSlot(), music));
}

// Answers 1 for a save, 0 when no slot is current, -1 when saving threw, and otherwise the
// manager's own code. FinishLoading does not look at the answer, so a failed save is logged and
// the player still enters the map.
int FieldSceneController::SaveToCurrentSlot() {
    SaveManager& saves = SaveManager::Instance();
    const std::int32_t slot = saves.GetRecentSlot();
    if (slot <= 0) {
        Log::Instance().WriteWarning(LogLevel::General,
                                     "Field: no save slot is current, so entering the map saves nothing");
        return 0;
    }
    int result = 0;
    try {
        result = saves.SaveToSlot(slot, nullptr, false);
    } catch (const std::exception& e) {
        Log::Instance().Write(LogLevel::General,
                              fmt::format("Field: the automatic save to slot {} failed: {}", slot, e.what()));
        return -1;
    }
    if (result != 1)
        Log::Instance().Write(
            LogLevel::General,
            fmt::format("Field: the automatic save to slot {} failed with code {}; the slot's "
                        "previous save is kept",
                        slot, result));
    return result;
}

// --- field entry and the field states ---------------------------------------------------------------------

void FieldSceneController::EnterField() {
    // The first match decides, in this order: a lost battle, an arrival, a return, an event
    // waiting after a battle, and walking. A set with arrival 1 and return 1 is thus an arrival.
    // Without an owner or parameters, the zeros below lead to walking, or to waiting for a camera
    // sequence.
    const std::shared_ptr<ParameterSet> parameters = OwnerParameters();
    FieldSceneOwner* owner = GetSceneOwner();
    std::int32_t arrival = 0;
    std::int32_t returning = 0;
    bool fromBattle = false;
    bool battleLost = false;
    // Cleared before the parameters are read, since StartArrival reads this field later: an entry
    // without parameters must not inherit the choice of the one before.
    plainArrival_ = false;
    if (owner != nullptr && parameters != nullptr) {
        plainArrival_ = parameters->GetInt(kPlainKey, 0) > 0;
        arrival = parameters->GetInt(kArrivalKey, 0);
        returning = parameters->GetInt(kReturnKey, 0);
        // A return flag of 0 counts just together with this value, and a missing flag defaults to
        // 1, which is no defeat.
        fromBattle = parameters->GetInt(BattleParameters::kReturnedFromBattle, 0) > 0;
        // A battle hands back flag 0 only for a defeat it does not carry on from.
        battleLost = fromBattle && parameters->GetInt(BattleParameters::kReturnFlag, 1) == 0;
    }
    IFieldEventManager* events = FieldEventSeams::Current().manager;
    if (fromBattle && !battleLost)
        RevealAfterBattle();
    if (battleLost) {
        EnterGameOver();
    } else if (arrival > 0) {
        const bool perspective = fieldCamera_ != nullptr && !fieldCamera_->IsViewMode(0);
        ScreenManager::Instance().SetDisplayMode(perspective, false);
        fieldStates_->ChangeState(kArrival);
    } else if (returning > 0) {
        fieldStates_->ChangeState(kReturn);
    } else if (fromBattle && events != nullptr && events->HasPendingEvent()) {
        // A script left an event for the battle's end (the solo battle's return): it runs to its end, then
        // the field walks.
        QueueOnOwner(
            RunnerOf(TaskRunner::kSequential, {CoroutineTask::Create(PendingReturnEventRoutine()),
                                               ActionTask::Create([this] { return EnterWalkingStep(); })}));
    } else {
        // A camera sequence still running is waited for with the input off; UpdateWaitForCamera
        // then moves on to walking. Entering walking straight away would give the player control
        // in the middle of it.
        const bool busy = fieldCamera_ != nullptr && fieldCamera_->IsSequenceActive();
        fieldStates_->ChangeState(busy ? kWaitForCamera : kWalking);
    }
}

// The battle's end covered the screen and no map load follows to fade it in: the field is revealed here,
// as its own fades are, unless the field event host skips fades.
void FieldSceneController::RevealAfterBattle() {
    if (!UiFader::HasInstance() || AreFadesSkipped())
        return;
    UiFader& fader = *UiFader::Instance();
    if (!fader.IsTransparent())
        fader.CrossFade(kBattleRevealSeconds, std::nullopt);
}

void FieldSceneController::EnterGameOver() {
    // The fallen party does not walk on: the field waits, its input off, until the continue screen's answer
    // restores a save (which loads its map) or leaves for the title.
    fieldStates_->ChangeState(kIdle);
    SetInput(false);
    // An event a script left for the battle's end belongs to the game that is over: it never runs.
    if (IFieldEventManager* events = FieldEventSeams::Current().manager)
        events->ClearPendingEvent();
    // The counts serve the log text and do not decide the outcome. Empty places are skipped, but a
    // member without a status still counts: one such member and two at 0 HP give 0 of 3.
    std::size_t members = 0;
    std::size_t standing = 0;
    for (const auto& character : UserDataManager::Instance().GetPartyCharacters()) {
        if (character == nullptr)
            continue;
        ++members;
        const PartyMemberStatus* status = character->GetParameters();
        if (status != nullptr && status->GetCurrentHp() > 0)
            ++standing;
    }
    const std::string fallen =
        fmt::format("Field: the battle was lost ({} of {} party members standing) and the game is over",
                    standing, members);
    if (ContinueScreenHost::HasInstance() && ContinueScreenHost::Instance()->screen() != nullptr) {
        Log::Instance().Write(LogLevel::General, fallen + ": the continue screen opens");
        ContinueScreenHost::Instance()->Show();
        // The battle's defeat left the screen covered: the screen takes no answer until it shows.
        if (UiFader::HasInstance())
            UiFader::Instance()->CrossFade(ContinueScreenHost::kRevealSeconds, eng::Color::clear());
        return;
    }
    Log::Instance().WriteWarning(LogLevel::General,
                                 fallen + ", but no continue screen is loaded: back to the title");
    if (FieldSceneOwner* owner = GetSceneOwner())
        owner->ChangeMainSceneState(ContinueScreenHost::kTitleState, nullptr);
}

void FieldSceneController::StartArrival() {
    // The hub's field provider is told only that an arrival starts: no provider is described.
    if (fieldCamera_ == nullptr)
        throw eng::NullReferenceException("FieldSceneController: an arrival without the map controller");
    FieldMapController& camera = *fieldCamera_;
    camera.StopPlayer();
    camera.ResetView(true);
    camera.ReleaseCameraEvent();
    std::shared_ptr<TaskRunner> arrival;
    // The plain arrival fades into walking by itself and passes a walk runner and no event. The
    // hand-over and the host's flag come before its 0.2 second fade, so they are dealt with when
    // the field shows, and walking begins after it.
    if (plainArrival_) {
        auto walk =
            Runner(TaskRunner::kSequential, {ControllerStep([this] { return ApplyPendingHandOver(); }),
                                             // The host's flag follows the view where it can; the
                                             // arrival never waits for it.
                                             ControllerStep([this] {
                                                 UpdateHostFlag();
                                                 return true;
                                             }),
                                             CoroutineTask::Create(FadeRoutine(0.2f, false)),
                                             ActionTask::Create([this] { return EnterWalkingStep(); })});
        arrival = Runner(TaskRunner::kSequential, {CoroutineTask::Create(ArrivalFadeRoutine()),
                                                   camera.TransitionRoutine(walk, std::nullopt)});
    } else {
        // An event still waiting is cleared first, so that it cannot be taken for the arrival's
        // own. The transition then gets the event's name and no walk runner; an unknown
        // arrivalEventId gives it no name.
        if (const auto& clear = Seams().clearPendingEvent)
            clear();
        arrival = Runner(TaskRunner::kSequential,
                         {camera.TransitionRoutine(nullptr, EventScriptName(arrivalEventId))});
    }
    QueueOnOwner(RunnerTask::Create(arrival));
}

void FieldSceneController::StartReturn() {
    // The hub's field provider is told only that a return starts: no provider is described.
    if (GetSceneOwner() == nullptr)
        return;
    // Both ways back use this runner to enter walking. Without an event it is queued as it is,
    // after the music is settled; with one it goes to the transition together with the name.
    auto walk = Runner(TaskRunner::kSequential, {ActionTask::Create([this] { return EnterWalkingStep(); })});
    TaskPtr second;
    if (!returnEventName_.has_value() || returnEventName_->empty()) {
        if (fieldCamera_ != nullptr)
            fieldCamera_->SettleMusic();
        second = RunnerTask::Create(walk);
    } else {
        if (fieldCamera_ == nullptr)
            throw eng::NullReferenceException(
                "FieldSceneController: a return event without the map controller");
        second = fieldCamera_->TransitionRoutine(walk, returnEventName_);
    }
    QueueOnOwner(RunnerOf(TaskRunner::kSequential,
                          {FocusWait(3), second, ActionTask::Create([this] { return ClearReturnEvent(); })}));
}

void FieldSceneController::EnterWalking() {
    SetInput(true);
    if (fieldCamera_ == nullptr)
        return;
    fieldCamera_->ResumeFieldActivity();
    fieldCamera_->RegisterWalkingServices();
}

void FieldSceneController::EnterWaitForStop() {
    SetInput(false);
    if (fieldCamera_ != nullptr)
        if (FieldActor* player = fieldCamera_->GetPlayer())
            player->ClearPath(false);
}

void FieldSceneController::UpdateWaitForStop() {
    // Waiting still belongs to main state 3, so its timers keep counting although the walking
    // update is not running.
    TimerManager::Instance().Update(3);
    FieldActor* player = nullptr;
    if (fieldCamera_ != nullptr) {
        fieldCamera_->HaltPlayer();
        player = fieldCamera_->GetPlayer();
    }
    // A moving player holds the wait for another frame, and its path is cleared again each time in
    // case a new one was set. Without a player there is nothing to wait for and the action runs at
    // once.
    if (player != nullptr) {
        player->ClearPath(false);
        if (player->IsMoving())
            return;
    }
    // Idle is entered and the action taken out of its field before it runs. An action that calls
    // QueueAfterStop again thus sets a new action and a new wait that nothing here overwrites; in
    // the reverse order both would be lost.
    fieldStates_->ChangeState(kIdle);
    if (std::function<void()> action = std::exchange(afterStopAction_, nullptr))
        action();
}

void FieldSceneController::UpdateWaitForCamera() {
    if (fieldCamera_ == nullptr || !fieldCamera_->IsSequenceActive())
        fieldStates_->ChangeState(kWalking);
}

// --- overlay --------------------------------------------------------------------------------------------

void FieldSceneController::EnterOverlay() {
    overlayStates_->ChangeState(kOverlayOpening);
    SetInput(false);
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(CommonSe::Open);
    if (fieldCamera_ != nullptr)
        fieldCamera_->SetStationaryMusic(IsStationaryMusicSet());
    // The UI focus root's busy flag, per-frame step and busy query are named, not described: the overlay
    // controller steps itself and is never held busy by the field.
    if (GetSceneOwner() == nullptr)
        return;
    TaskPtr withData;
    if (const auto& wait = Seams().focusWaitWithData)
        withData = wait(kOverlayDataKey, 1);
    if (withData == nullptr)
        withData = ControllerStep([] { return true; });
    QueueOnOwner(
        RunnerOf(TaskRunner::kSequential, {FocusWait(0), ActionTask::Create([this] { return OpenOverlay(); }),
                                           FocusWait(1), withData, ControllerStep([] { return true; })}));
}

bool FieldSceneController::OpenOverlay() {
    const bool boarding = FieldMoveContext::Instance().IsBoardingState();
    if (const auto& notify = Seams().notifyFieldOverlay)
        notify(boarding);
    overlayStates_->ChangeState(kOverlayOpen);
    // A constant of 0 or less means no overlay music, the same test as in IsStationaryMusicSet.
    // CloseOverlay stops channel 1 again; channel 0, which LogFieldStage reads, is not stopped
    // here.
    const std::int32_t music = GameConstants::GetInt(kFieldMusicConstant);
    if (music >= 1 && SoundManager::HasInstance())
        SoundManager::Instance()->PlayMusic(music, 1);
    return true;
}

void FieldSceneController::CloseOverlay() {
    // The main state is not changed here: the next overlay update asks for it, while the queued
    // waits and the scene request run on their own.
    overlayStates_->ChangeState(kOverlayClosing);
    if (SoundManager::HasInstance())
        SoundManager::Instance()->StopMusicChannel(1, 0.5f);
    QueueOnOwner(RunnerOf(TaskRunner::kSequential,
                          {FocusWait(-1), FocusWait(2), CoroutineTask::Create(RequestNextSceneRoutine())}));
}

void FieldSceneController::UpdateOverlayClosing() {
    // Asks again on each update until the owner has left state 5. The return parameters make
    // EnterField choose the return phase, where an event set by SetReturnEvent gets its turn.
    if (FieldSceneOwner* owner = GetSceneOwner())
        owner->ChangeMainSceneState(3, MakeReturnParams());
}

// --- suspension -----------------------------------------------------------------------------------------

void FieldSceneController::CollectSuspended(eng::GameObject* object) {
    // Walks down the children before the object itself and stores each component's switch before
    // turning it off. A renderer that was already off is stored as false and stays off on
    // restoring, which switching everything on would get wrong.
    eng::Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i)
        CollectSuspended(t->GetChild(i)->gameObject());
    // The stored reference, unlike a bare pointer, can be tested on restoring, since components
    // may be destroyed while the scene is hidden.
    const auto suspend = [](auto* component, std::vector<std::pair<eng::Ref<eng::Behaviour>, bool>>& list) {
        list.emplace_back(component, component->enabled());
        component->set_enabled(false);
    };
    for (eng::Renderer* renderer : object->GetComponents<eng::Renderer>())
        suspend(renderer, *savedRenderers_);
    for (eng::Animator* animator : object->GetComponents<eng::Animator>())
        suspend(animator, *savedBehavioursA_);
    for (eng::Camera* camera : object->GetComponents<eng::Camera>())
        suspend(camera, *savedBehavioursB_);
}

void FieldSceneController::SetSceneVisible(bool visible) {
    if (savedRenderers_ == nullptr)
        return;
    if (!visible) {
        for (eng::GameObject* root : gameObject()->scene().GetRootGameObjects())
            CollectSuspended(root);
        return;
    }
    for (auto* list : {savedRenderers_.get(), savedBehavioursA_.get(), savedBehavioursB_.get()}) {
        for (const auto& [component, enabled] : *list)
            if (component)
                component->set_enabled(enabled);
        list->clear();
    }
}

// --- queries and small operations -----------------------------------------------------------------------

bool FieldSceneController::IsSceneState(int state) const {
    FieldSceneOwner* owner = GetSceneOwner();
    return owner != nullptr && owner->GetMainSceneStateTyped() == state;
}

void FieldSceneController::BroadcastSceneState(int state) {
    if (state < 0 || state >= MainSceneSetController::kStateCount)
        throw eng::IndexOutOfRangeException(
            fmt::format("FieldSceneController: there is no main scene state {} (states are 0 to 16)", state));
    ObjectGroupRegistry::Instance().SetMask(MainSceneSetController::GetCategoryMask(state), true);
}

void FieldSceneController::BroadcastCurrentSceneState() {
    if (FieldSceneOwner* owner = GetSceneOwner())
        BroadcastSceneState(owner->GetMainSceneStateTyped());
}

void FieldSceneController::StoreLocation() {
    if (fieldCamera_ != nullptr)
        fieldCamera_->StoreLocationState();
}

void FieldSceneController::SetReturnEvent(std::int32_t eventId, std::int32_t value) {
    // Looked up at once and kept until a return has used it. An id without a record stores no
    // name, and a name set later replaces this one.
    returnEventName_ = EventScriptName(eventId);
    returnEventValue_ = value;
}

bool FieldSceneController::ClearReturnEvent() {
    returnEventName_.reset();
    return true;
}

void FieldSceneController::QueueAfterStop(std::function<void()> action) {
    // There is room for one action: a second call before the player has stopped replaces the
    // first, which then never runs. The wait ends in UpdateWaitForStop, so the action runs from a
    // field update in state 3, not from this call.
    afterStopAction_ = std::move(action);
    fieldStates_->ChangeState(kWaitForStop);
}

bool FieldSceneController::EnterWalkingStep() {
    fieldStates_->ChangeState(kWalking);
    return true;
}

bool FieldSceneController::IsWalking() const {
    return fieldStates_ != nullptr && fieldStates_->CurrentKey() == kWalking;
}

bool FieldSceneController::IsStationaryMusicSet() {
    return GameConstants::GetInt(kFieldMusicConstant) > 0;
}

void FieldSceneController::OfferBuilder(const std::function<bool(const FieldMapBuilder&)>& predicate) {
    // Raises the flag for a builder in use that the predicate accepts and does not lower it for
    // one it refuses; ExchangeBuilder lowers it when the previous builder returns. Loading passes
    // the flag to the object placement.
    if (predicate && mapBuilder_ != nullptr && predicate(*mapBuilder_))
        alternateBuilderActive_ = true;
}

bool FieldSceneController::ExchangeBuilder() {
    // Say A is in use and B is next: A is kept as previous, B takes A's map and is put in use.
    // After RestorePreviousBuilder makes A next, the two are equal, so previous is cleared, the
    // flag drops and A takes the map back from B. With nothing waiting the builders stay as they
    // are.
    if (nextBuilder_ != nullptr) {
        if (nextBuilder_ == previousBuilder_) {
            previousBuilder_ = nullptr;
            alternateBuilderActive_ = false;
        } else {
            previousBuilder_ = mapBuilder_;
        }
        if (mapBuilder_ != nullptr)
            nextBuilder_->TakeCurrentMap(*mapBuilder_);
        mapBuilder_ = nextBuilder_;
        if (fieldCamera_ != nullptr)
            fieldCamera_->SetBuilder(mapBuilder_);
        FieldMapLoader::Instance().SetBuilder(mapBuilder_);
    }
    nextBuilder_ = nullptr;
    return true;
}

void FieldSceneController::RestorePreviousBuilder() {
    // Just a note for later: the exchange happens in the next load's step or in Release. With no
    // previous builder this sets null, which cancels an exchange that was waiting.
    nextBuilder_ = previousBuilder_;
}

bool FieldSceneController::IsSceneRootActive(const eng::GameObject* root) {
    return root->activeInHierarchy();
}

void FieldSceneController::SetRootActive(eng::GameObject* root, std::int32_t flags) {
    // The bits are independent: 2 switches the root off, 1 hides the field cameras, 3 does both
    // and 0 neither. No value switches the root on; ShowRoot does that.
    if ((flags & 2) != 0)
        UiExtensions::SetObjectActive(root, false);
    if ((flags & 1) != 0)
        ScreenManager::HideFieldCameras();
}

void FieldSceneController::ShowRoot() {
    UiExtensions::SetObjectActive(gameObject(), true);
    const bool perspective = fieldCamera_ != nullptr && !fieldCamera_->IsViewMode(0);
    ScreenManager::Instance().SetDisplayMode(perspective, true);
}

void FieldSceneController::NotifyActiveObjectsA() {
    if (fieldCamera_ != nullptr)
        ObjectGroupRegistry::Instance().Signal1();
}

void FieldSceneController::NotifyActiveObjectsB() {
    if (fieldCamera_ != nullptr)
        fieldCamera_->NotifyAndReleaseLayers();
}

bool FieldSceneController::RequestOwnScene() {
    TimeLimitHud::IfExists([](TimeLimitHud& display) { display.Reattach(); });
    if (FieldSceneOwner* owner = GetSceneOwner())
        owner->RequestScene(GetSceneName());
    return true;
}

bool FieldSceneController::CloseFocusGuide() {
    if (const auto& close = Seams().closeFocusGuide)
        close();
    return true;
}

bool FieldSceneController::ApplyPendingHandOver() {
    PendingHandOver::Instance().Apply();
    return true;
}

bool FieldSceneController::UpdateHostFlag() {
    // False means not yet: the view cannot be operated, or the player is held. A missing player or
    // host holds nothing up. The host gets true unless the view is in mode 1.
    if (!IsOperable())
        return false;
    const FieldActor* player = fieldCamera_ != nullptr ? fieldCamera_->GetPlayer() : nullptr;
    if (player != nullptr && player->IsHeld())
        return false;
    if (host_ != nullptr)
        host_->SetHostFlag(fieldCamera_ == nullptr || !fieldCamera_->IsViewMode(1));
    return true;
}

bool FieldSceneController::StepEnded(bool abort) {
    // The answer is true just for a step that was not broken off and had no waiting command run at
    // its end. Breaking off also drops the waiting command.
    if (pendingRequest_ == nullptr)
        return !abort;
    if (abort) {
        pendingRequest_->Clear();
        return false;
    }
    return !pendingRequest_->RunPending();
}

void FieldSceneController::QueueSceneState5() {
    if (!IsSceneState(3))
        return;
    FieldActor* player = fieldCamera_ != nullptr ? fieldCamera_->GetPlayer() : nullptr;
    // In the middle of a step the request is put off by storing a call to this same method. When
    // StepEnded runs it, the main state is tested anew, so a state changed in between drops the
    // request.
    if (player != nullptr && player->IsStepping() && pendingRequest_ != nullptr) {
        pendingRequest_->Set(DeferredFieldCommand::Create([this] { QueueSceneState5(); }));
        return;
    }
    QueueAfterStop([this] { OpenSceneState5(); });
}

void FieldSceneController::OpenSceneState6(std::int32_t value, bool flag) {
    if (FieldSceneOwner* owner = GetSceneOwner()) {
        auto parameters = std::make_shared<ParameterSet>();
        parameters->SetInt(ParameterSet::kIdKey, value);
        parameters->SetInt(kOpenFlagKey, flag ? 1 : 0);
        owner->ChangeMainSceneState(6, parameters);
    }
}

// --- routines -------------------------------------------------------------------------------------------

eng::Routine FieldSceneController::SetUpRoutine() {
    co_yield nullptr;
    if (MapGraphics::HasInstance()) {
        MapGraphics& graphics = *MapGraphics::Instance();
        // The display loads in its own scene at its own pace, so its layout and markers wait until
        // it is ready. With no display at all the block is skipped and the saved location is still
        // handled below.
        while (!graphics.IsReady())
            co_yield nullptr;
        graphics.ApplyLayout();
        graphics.SetHudMode(0);
        graphics.ShowDefaultHud();
        graphics.BuildMarkers(nullptr);
        graphics.notifyA = [this] { NotifyActiveObjectsA(); };
        graphics.notifyB = [this] { NotifyActiveObjectsB(); };
        if (fieldCamera_ != nullptr) {
            fieldCamera_->BindAreaChangeHandler();
            // The display hears the field's input after the control handlers.
            if (fieldInput != nullptr) {
                // The display can be destroyed before this controller lets go of the listener, so
                // the test holds a checked reference and answers false once it has gone. The
                // switch handlers further down use the same kind of reference.
                eng::Ref<MapGraphics> shown = &graphics;
                hudListener_ = std::make_unique<MapGraphicsInputListener>(
                    [shown] { return shown.get() != nullptr && shown->IsVisible(); });
                IFieldInputListener* const listeners[] = {hudListener_.get()};
                fieldInput->AddListeners(listeners);
            }
            FieldMapController* camera = fieldCamera_.get();
            // The trackers place the player and the tracked objects on this controller's map; the minimap
            // follows them while the display shows it.
            auto fieldMap = std::make_shared<FieldMapInfo>(camera, 0);
            graphics.SetFieldMap(fieldMap, fieldMap);
            eng::Ref<MapGraphics> self = &graphics;
            graphics.enableQuery = [self] { return self.get() != nullptr && self->IsVisible(); };
            graphics.fieldCallbacks = {
                [camera] { camera->ReapplyArea(); }, [camera] { camera->RefreshMapPanel(); },
                [this] { NotifyActiveObjectsA(); }, [this] { NotifyActiveObjectsB(); }};
            // The display's switches: the map window following the party and the minimap's markers.
            graphics.AddFirstSwitchHandler([self](bool on) {
                if (MapGraphics* shown = self.get())
                    shown->SetMapFollowing(on);
            });
            graphics.AddSecondSwitchHandler([self](bool on) {
                if (MapGraphics* shown = self.get())
                    shown->SetMarkersShown(on);
            });
        }
    }
    if (fieldCamera_ != nullptr && renderEffects_ == nullptr) {
        try {
            renderEffects_ = std::make_unique<FieldRenderEffects>(fieldCamera_.get());
        } catch (const std::exception& error) {
            // The field walks on without its idle indicator.
            eng::Debug::LogError(fmt::format("The field's idle indicator cannot be timed: {}", error.what()));
        }
    }
    // A request already given to the controller wins; the saved location fills in just when there
    // is none. The request is handed over after SetFromLocationState has worked, so one that threw
    // halfway does not reach the controller.
    if (fieldCamera_ != nullptr && fieldCamera_->GetLoadRequest() == nullptr) {
        auto request = std::make_shared<MapLoadRequest>();
        try {
            request->SetFromLocationState();
            fieldCamera_->SetLoadRequest(request);
            SetPendingArrival(*request);
            // The display takes its part of the saved location.
            if (MapGraphics::HasInstance())
                MapGraphics::Instance()->ApplyGraphicsRecord(*FieldLocationState::Instance().graphics);
        } catch (const std::exception& error) {
            // A saved place the tables lack: the field goes on without a map request, the save untouched.
            eng::Debug::LogError(fmt::format(
                "The saved field location cannot be entered: {}; no map is loaded", error.what()));
        }
    }
}

void FieldSceneController::LoadSavedMap() {
    if (fieldCamera_ == nullptr)
        return;
    auto request = std::make_shared<MapLoadRequest>();
    // Filled before anything is changed: if the place cannot be read, the return leaves the
    // present map, its music and the controller untouched.
    try {
        request->SetFromLocationState();
    } catch (const std::exception& error) {
        // The save is applied; only its place cannot be entered, and the field stays where it is.
        eng::Debug::LogError(fmt::format("The restored field location cannot be entered: {}", error.what()));
        return;
    }
    fieldCamera_->ApplySavedLocation(request);
    if (SoundManager::HasInstance())
        SoundManager::Instance()->StopMusicChannel(0, 0.0f);
    if (host_ != nullptr)
        host_->RequestMapChangeDefault(std::move(request));
}

void FieldSceneController::SetPendingArrival(const MapLoadRequest& request) {
    IFieldEventManager* manager = FieldEventSeams::Current().manager;
    if (manager == nullptr)
        return;
    // The event manager keeps one pending event and refuses a second: whatever waits is replaced.
    manager->ClearPendingEvent();
    // The clearing above happens even when this request names no script, so an event left by an
    // earlier place does not play on this map.
    if (const std::optional<std::string>& name = request.GetArrivalScriptName(); name && !name->empty())
        manager->SetPendingEvent(*name);
}

eng::Routine FieldSceneController::EffectRoutine() {
    // The sprite effects the shared manager lists, one a frame: each hands on its first value pair (a pair
    // of zeros when it has none).
    const std::shared_ptr<FieldSpriteEffectManager> effects = FieldSpriteEffectManager::Instance();
    // The list is held by value because the loop gives up a frame after each entry, and the
    // manager's own list may change in between.
    const std::vector<FieldSpriteEffectManager::SpriteEffectEntry> entries =
        effects != nullptr ? effects->GetSpriteEffectEntries()
                           : std::vector<FieldSpriteEffectManager::SpriteEffectEntry>{};
    for (const auto& entry : entries) {
        ApplySpriteEffect(entry.values.empty() ? std::pair<std::int32_t, std::int32_t>{0, 0}
                                               : entry.values.front());
        co_yield nullptr;
    }
    if (fieldCamera_ != nullptr) {
        fieldCamera_->RefreshKeyedActors();
        fieldCamera_->CollectPlacedObjects();
    }
    co_yield nullptr;
}

void FieldSceneController::ApplySpriteEffect(std::pair<std::int32_t, std::int32_t> /*values*/) {
    // The sprite effects have no drawing of their own yet: the pair is taken and nothing changes.
}

bool FieldSceneController::AreFadesSkipped() const {
    return host_ != nullptr && host_->AreFadesSkipped();
}

eng::Routine FieldSceneController::FadeRoutine(float seconds, bool useGate) {
    // Leaving here also leaves the gate as it is: it is neither reset nor entered when no fade is
    // played.
    if (!UiFader::HasInstance() || AreFadesSkipped())
        co_return;
    if (useGate)
        MessageTimedGate::Instance().Reset();
    // Reveals the field: the overlay's alpha fades to 0.
    UiFader& fader = *UiFader::Instance();
    fader.CrossFade(seconds, std::nullopt);
    // The wait lets the step after this one start with the field in full view; in a load that is
    // FinishLoading.
    while (!fader.IsTransparent())
        co_yield nullptr;
    // The gate opens once the field shows, unless the host is busy with a trigger.
    if (useGate && (host_ == nullptr || !host_->IsBusy()))
        MessageTimedGate::Instance().TryEnter(kFadeGatePreset);
}

eng::Routine FieldSceneController::ColorFadeRoutine(float seconds) {
    if (!UiFader::HasInstance() || AreFadesSkipped())
        co_return;
    // Covers the field with the fixed colour.
    UiFader& fader = *UiFader::Instance();
    fader.CrossFadeToColor(seconds, eng::Color::black());
    while (!fader.IsAtTarget())
        co_yield nullptr;
}

eng::Routine FieldSceneController::ArrivalFadeRoutine() {
    // The fader's cover has to end first. A fader found transparent has no cover to wait for: its alpha
    // never comes back to the cover's colour by itself, so waiting for that target would never end.
    while (UiFader::HasInstance() && UiFader::Instance()->IsFading())
        co_yield nullptr;
    // Time is added after each frame given up. At 0.03 seconds a frame the sums are 0.03, 0.06,
    // 0.09 and 0.12, so the fourth frame ends the wait.
    for (float waited = 0.0f; waited < 0.1f; waited += eng::Time::deltaTime())
        co_yield nullptr;
    if (fieldCamera_ != nullptr)
        fieldCamera_->UpdateMapSound();
}

eng::Routine FieldSceneController::PendingReturnEventRoutine() {
    IFieldEventManager* manager = FieldEventSeams::Current().manager;
    // Tested again because this runs from the queue, later than EnterField's own test, and the
    // event may have been cleared by then.
    if (host_ == nullptr || manager == nullptr || !manager->HasPendingEvent())
        co_return;
    std::shared_ptr<FieldEventTrigger> trigger = host_->CreateEventTrigger();
    // A trigger that does not fire has nothing to wait for. Both ways end in Dispose, and the
    // walking step queued behind comes after it.
    if (trigger->Fire(std::string(), false, false))
        while (!trigger->IsDone())
            co_yield nullptr;
    trigger->Dispose();
}

eng::Routine FieldSceneController::LoadingStepRoutineA() {
    if (FieldSceneOwner* owner = GetSceneOwner())
        owner->ChangeMainSceneState(2, nullptr);
    // The state change's own frame, then 0.2 seconds of frame time.
    co_yield nullptr;
    // The elapsed time is added before the frame is given up, so the frame just resumed counts: at
    // 0.06 seconds a frame the sums are 0.06, 0.12, 0.18 and 0.24, four frames.
    for (float waited = 0.0f; waited < 0.2f;) {
        waited += eng::Time::deltaTime();
        co_yield nullptr;
    }
}

eng::Routine FieldSceneController::LoadingStepRoutineB() {
    if (FieldSceneOwner* owner = GetSceneOwner())
        owner->MarkFieldReady();
    co_yield nullptr;
}

eng::Routine FieldSceneController::LoadingStepRoutineC() {
    // The field display shows or hides by the current map's flag; the notice then has the screen.
    if (fieldCamera_ != nullptr)
        fieldCamera_->ShowMapHud();
    // The banner is looked up again each frame because Release may drop it during the wait. Timing
    // it here during walking as well would update it twice a frame, hence the test for the walking
    // phase.
    while (locationBanner_ != nullptr && locationBanner_->IsShowing()) {
        // The walking driver times the notice; before the field walks, this wait does, so it always ends.
        if (fieldStates_ == nullptr || fieldStates_->CurrentKey() != kWalking)
            locationBanner_->Update();
        co_yield nullptr;
    }
}

eng::Routine FieldSceneController::RequestNextSceneRoutine() {
    RequestOwnScene();
    co_yield nullptr;
}

eng::Routine FieldSceneController::FaderWaitRoutine() {
    // The fader is asked for anew each frame, so the wait also ends when the fader itself goes
    // away.
    while (UiFader::HasInstance() && UiFader::Instance()->IsFading())
        co_yield nullptr;
}

}  // namespace game
