/*
 * Sets up the field map's cameras, views and actors, steps them during play, supplies the tasks a
 * map change is made of and takes everything down again. Initialize stores the builder that
 * CreateActors and the actor helpers depend on; without a holder or the needed prefabs they make
 * nothing. The step and routine methods only return tasks, so their work happens when the caller's
 * sequence runs them: the old map is reset, the new one loaded and entered, then the registered
 * objects are told. Release first cuts the callbacks that lead back here, then drops the helpers
 * and objects, and ends with the views and the camera targets.
 */
#include "game/field/view/FieldMapController.h"
#include "game/core/log/Log.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/FieldViewUtil.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/ScreenManager.h"
#include "game/field/map/AreaAnimationMap.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapRecordIdLists.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/movement/TalkTargetTracker.h"
#include "game/field/render/AltitudeSequence.h"
#include "game/field/render/MapHistoryStack.h"
#include "game/field/render/MapObjectLayerRenderer.h"
#include "game/field/render/TransportManager.h"
#include "game/field/render/WideMapObjectLayerRenderer.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/view/BackgroundColorController.h"
#include "game/field/view/CameraScript.h"
#include "game/field/view/ConditionLookTable.h"
#include "game/field/view/ContactTriggerChecker.h"
#include "game/field/view/DamageFloorHandler.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldControlHandler.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldFilterManager.h"
#include "game/field/view/FieldStepController.h"
#include "game/field/view/LiftTravelSequencer.h"
#include "game/field/view/MapCameraRig.h"
#include "game/field/view/MapViewLayer.h"
#include "game/field/view/MemberHookTable.h"
#include "game/field/view/ViewMotionTasks.h"
#include "game/state/field/FieldLocationState.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/RunnerTask.h"

namespace game {

namespace {

// The widest flat view: 64:27 of its height.
constexpr float kWidestViewAspect = 2.3703704f;

}  // namespace

FieldMapController::FieldMapController()
    : moveController_(std::make_unique<FieldMoveManager>()),
      directionMover_(std::make_unique<TalkTargetTracker>()),
      tileMarkers_(std::make_unique<AreaAnimationMap>()),
      scrollCurve_(LinearScrollCurve) {
    moveController_->SetServices(this, this);
}

FieldMapController::~FieldMapController() = default;

// A task whose action reports true at once. It fills the places of the map change sequence where
// this controller has no work, so the caller can queue a step without testing for null.
TaskPtr FieldMapController::DoneStep() {
    return ActionTask::Create([] { return true; });
}

void FieldMapController::Initialize(eng::GameObject* root, FieldEventHost* host,
                                    std::shared_ptr<FieldMapBuilder> builder) {
    rootTransform_ = root != nullptr ? root->transform() : nullptr;
    host_ = host;
    activeRequests_.clear();
    finishedRequests_.clear();
    SetUpCameras();
    mapIdLists_ = std::make_unique<MapRecordIdLists>();
    mapListState_ = std::make_unique<MapHistoryStack>();
    areaEffectDriver_ = std::make_unique<AltitudeSequence>();
    // The callback writes into this controller through a bare pointer, which is why Release clears
    // and drops the driver.
    areaEffectDriver_->Initialize([this](float altitude) { mainAltitude_ = altitude; });
    backgroundColor_ = std::make_unique<BackgroundColorController>();
    memberHooks_ = std::make_unique<MemberHookTable>();
    // Release drops the three helpers the constructor made, so a controller initialized again
    // after a release gets new ones here. On the first Initialize the constructor's own are kept.
    if (moveController_ == nullptr)
        moveController_ = std::make_unique<FieldMoveManager>();
    moveController_->SetServices(this, this);
    if (directionMover_ == nullptr)
        directionMover_ = std::make_unique<TalkTargetTracker>();
    if (tileMarkers_ == nullptr)
        tileMarkers_ = std::make_unique<AreaAnimationMap>();
    inputLocked_ = false;
    stepLocked_ = false;
    currentMapKey_ = 0;
    mapKeySet_.clear();
    builder_ = std::move(builder);
    RegisterRoles();
    CreateControlHandlers();
    InitializeAreaState();
    InitializePerspective();
}

namespace {

// A new target of the size, format, depth and filter of the source's target; the camera's previous target
// is destroyed.
void RetargetLike(eng::Camera* camera, const eng::Camera& source) {
    // A source without a target leaves the camera and its present target untouched.
    const eng::RenderTexture* model = source.targetTexture();
    if (camera == nullptr || model == nullptr)
        return;
    eng::RenderTexture* texture = eng::RenderTexture::Create(model->descriptor(), camera->name());
    texture->filterMode = model->filterMode;
    // The old target is remembered before it is replaced and destroyed only afterwards, so the
    // camera is not left pointing at a destroyed texture.
    eng::RenderTexture* previous = camera->targetTexture();
    camera->set_targetTexture(texture);
    if (previous != nullptr)
        eng::Object::Destroy(previous);
}

}  // namespace

void FieldMapController::SetUpCameras() {
    if (!CameraManager::HasInstance() || !CameraManager::Instance())
        return;
    const CameraManager& cameras = *CameraManager::Instance();
    eng::Camera& main = *cameras.GetCamera00();
    eng::Camera& second = *cameras.GetCamera12();
    // Camera 12 is the model for the main camera's size and rectangle, and for the size and target
    // format of the pair fetched with false.
    main.orthographicSize = second.orthographicSize;
    main.rect = second.rect;
    for (std::int32_t index = 0; index < 2; ++index) {
        eng::Camera* paired = cameras.GetPairedCamera(index, false).get();
        if (paired == nullptr)
            continue;
        paired->orthographicSize = second.orthographicSize;
        RetargetLike(paired, second);
    }
    // This reads the size just copied to the main camera, so it has to follow that copy: a main
    // size of 100 gives camera 15 a size of 150.
    cameras.GetCamera15()->orthographicSize = main.orthographicSize * 1.5f;
    // A rig already on the main camera is taken over, so that repeated set-ups do not stack a
    // second one.
    cameraFollow_ = main.GetComponent<MapCameraRig>();
    if (!cameraFollow_)
        cameraFollow_ = main.gameObject()->AddComponent<MapCameraRig>();
    cameraFollow_->viewCamera = &main;
    eng::Camera& tilted = *cameras.GetCamera11();
    // Set before the loop, because the pair fetched with true copies this size and takes camera
    // 11's target as its model.
    tilted.orthographicSize = ScreenManager::Instance().GetLayerSize(1).y;
    for (std::int32_t index = 0; index < 2; ++index) {
        eng::Camera* paired = cameras.GetPairedCamera(index, true).get();
        if (paired == nullptr)
            continue;
        paired->orthographicSize = tilted.orthographicSize;
        RetargetLike(paired, tilted);
    }
}

template <class View>
View* FieldMapController::CreateMapView(eng::Transform* parent, const eng::Vector2& size) {
    // The temporary View exists only to give its type name, since the object is named before it
    // has its component. CreateLayerRenderer goes the other way: it makes an unnamed object and
    // asks the attached component.
    eng::GameObject* object = eng::GameObject::Create(View().TypeName());
    View* view = object->AddComponent<View>();
    if (parent != nullptr)
        object->transform()->SetParent(parent, false);
    view->SetSize(size);
    return view;
}

template <class Renderer>
Renderer* FieldMapController::CreateLayerRenderer(eng::Transform* parent, const eng::Vector2& viewSize) {
    eng::GameObject* object = eng::GameObject::Create("");
    Renderer* renderer = object->AddComponent<Renderer>();
    object->set_name(renderer->TypeName());
    if (parent != nullptr)
        object->transform()->SetParent(parent, false);
    renderer->Initialize(viewSize);
    return renderer;
}

void FieldMapController::CreateMapViews(eng::Transform* parent) {
    viewParent_ = parent;
    const float h = ScreenManager::Instance().GetLayerSize(1).y;
    // With a layer height of 1080, an aspect ratio of 16:9 gives a width of 1920, while a ratio of
    // 3 is cut to the limit and gives 2560.
    const float w = h * std::min(kWidestViewAspect, FieldViewUtil::GetAspectRatio());
    flatMapView_ = CreateMapView<FlatMapView>(parent, {w, h});
    // The diagonal of the flat view: 1920 by 1080 gives about 2203. A square with that side covers
    // the flat rectangle at any turn about its centre; the tilted view takes twice the side, about
    // 4406.
    const float d = std::sqrt(w * w + h * h);
    tiltMapView_ = CreateMapView<TiltMapView>(parent, {2.0f * d, 2.0f * d});
    // The flat view draws the map's object and tile layers; the tilted view, whose window is wider, builds
    // its object layers at twice the native size.
    flatMapView_->SetLayerRenderer(CreateLayerRenderer<MapObjectLayerRenderer>(parent, {w, h}));
    tiltMapView_->SetLayerRenderer(
        CreateLayerRenderer<WideMapObjectLayerRenderer>(parent, {2.0f * d, 2.0f * d}));
    // The point view starts with no extent and the fixed view with a constant one, independent of
    // the screen. Neither is given a layer renderer here.
    pointMapView_ = CreateMapView<PointMapView>(parent, {0.0f, 0.0f});
    fixedMapView_ = CreateMapView<FixedMapView>(parent, FieldConstants::kMapViewSize);
}

// Uses builder_ without a test: callers check the builder and its prefabs first.
FieldActor* FieldMapController::MakeObjectActor(const std::string& name, bool hide) {
    return NameActor(builder_->CreateActorObject(), name, hide);
}

// With hide false the actor keeps the active state it was made with; it is not switched on.
FieldActor* FieldMapController::NameActor(FieldActor* actor, const std::string& name, bool hide) {
    actor->gameObject()->set_name(name);
    if (hide)
        actor->gameObject()->SetActive(false);
    return actor;
}

// The tests run from the outside in, as the prefabs are read only once the builder and its holder
// are known. Both prefabs are required, so a scene with just one of them gets no player, party or
// leader.
bool FieldMapController::HasActorPrefabs() const {
    return builder_ != nullptr && builder_->GetHolder() != nullptr && builder_->GetPrefabs().cursorActor &&
           builder_->GetPrefabs().actor;
}

void FieldMapController::CreateActors() {
    // The builder makes every actor under its holder from its prefabs; a scene without them has no map to
    // stand on.
    if (!HasActorPrefabs())
        return;
    CreatePlayer();
    // Has to come before BindConditionLooks, which builds its table from actorsByKey_.
    CreateKeyedActors();
    // The vehicle and the extra actors come from prefabs of their own: they carry no map record, so they are
    // no map characters (the talk target tracker takes them only when they are).
    vehicle_ = builder_->CreateFactoryAObject();
    ridingVehicle_ = MakeObjectActor(kRidingVehicleName, true);
    // Cleared first, so that a second call does not append to the earlier list. The names are
    // numbered from 0.
    extraActors_.clear();
    for (std::int32_t i = 0; i < kExtraActorCount; ++i)
        extraActors_.emplace_back(
            NameActor(builder_->CreateFactoryBObject(), fmt::format(kExtraActorNameFormat, i), true));
    CreatePartyActors();
    CreateLeaderObject();
    if (layerTargets_ != nullptr)
        layerTargets_->Bind(builder_, nullptr);
    BindConditionLooks();
    BindKeyedActorLookup();
    if (liftTravel_ != nullptr)
        liftTravel_->Setup(*builder_);
}

// Without the prefabs player_ keeps the value it had.
void FieldMapController::CreatePlayer() {
    if (HasActorPrefabs())
        player_ = builder_->CreateCursorActor();
}

void FieldMapController::CreatePartyActors() {
    // Emptied before the prefab test, so that a scene without prefabs ends with no party actors
    // and not with those of an earlier call.
    partyActors_.clear();
    if (!HasActorPrefabs())
        return;
    for (std::int32_t i = 0; i < kPartySlotCount; ++i) {
        FieldActor* member = MakeObjectActor(kPartyActorName, false);
        member->SetPartyRole(true);
        partyActors_.emplace_back(member);
    }
}

void FieldMapController::CreateLeaderObject() {
    if (!HasActorPrefabs())
        return;
    FieldActor* leader = builder_->CreateProxyActor();
    leader->gameObject()->set_name(kLeaderName);
    leaderObject_ = leader;
}

void FieldMapController::Log(std::string_view message) {
    game::Log::Instance().Write(LogLevel::General, message);
}

// Makes one visible actor for each character record, keyed by the record's column 0. The test
// differs from HasActorPrefabs: the cursor prefab is not needed, but the master data is. If a test
// fails or there is no record table, the map stays empty. Should two records share a key, lookups
// find the actor of the later one.
void FieldMapController::CreateKeyedActors() {
    actorsByKey_.clear();
    if (builder_ == nullptr || builder_->GetHolder() == nullptr || !builder_->GetPrefabs().actor ||
        !MasterData::HasInstance())
        return;
    if (const RecordDictionary<CharacterRecord>* rows = MasterData::Instance()->GetAll<CharacterRecord>())
        for (const CharacterRecord& row : *rows)
            actorsByKey_[row.GetInt(0)] = MakeObjectActor(kKeyedActorName, false);
}

void FieldMapController::BindConditionLooks() {
    // The table is made even without a current run context; it then exists but has nothing built
    // into it.
    conditionLooks_ = std::make_unique<ConditionLookTable>();
    if (const RunContext* context = SharedContext::GetCurrent())
        conditionLooks_->Build(actorsByKey_, context->conditionLooks);
}

// Undoes RetargetLike for the paired cameras, at most four: indices 0 and 1, each fetched with
// false and true. The sizes set by SetUpCameras stay as they are.
void FieldMapController::ReleaseCameras() {
    if (!CameraManager::HasInstance() || !CameraManager::Instance())
        return;
    const CameraManager& cameras = *CameraManager::Instance();
    for (const bool variant : {false, true})
        for (std::int32_t index = 0; index < 2; ++index) {
            eng::Camera* paired = cameras.GetPairedCamera(index, variant).get();
            if (paired == nullptr)
                continue;
            if (eng::RenderTexture* texture = paired->targetTexture())
                eng::Object::Destroy(texture);
            paired->set_targetTexture(nullptr);
        }
}

void FieldMapController::Release() {
    // The builder keeps its current map: the scene controller hands it back to a previous builder after this
    // release, and disposes of the builder itself.
    UnregisterRoles();
    CloseTextSequence();
    ReleasePerspective();
    ReleaseSteps();
    ReleaseStepTriggers();
    ReleaseAreaState();
    // Taken off the player while player_ is still set; the reference itself is dropped further
    // down.
    if (deferListener_ != nullptr && player_)
        player_->RemoveListener(deferListener_);
    deferListener_ = nullptr;
    deferredRequest_ = nullptr;
    pendingHandle_ = nullptr;
    // The player may outlive this controller (the builder holds it): nothing it calls back may point here.
    if (player_)
        player_->ClearListeners();
    boundToPlayer_.clear();
    actorsByKey_.clear();
    // The helpers are tested before use, since a controller released before Initialize, or
    // released already, does not have them.
    if (mapIdLists_ != nullptr)
        mapIdLists_->Clear();
    if (mapListState_ != nullptr)
        mapListState_->Dispose();
    mapListState_ = nullptr;
    if (areaEffectDriver_ != nullptr)
        areaEffectDriver_->Clear();
    areaEffectDriver_ = nullptr;
    if (backgroundColor_ != nullptr)
        backgroundColor_->Dispose();
    backgroundColor_ = nullptr;
    if (conditionLooks_ != nullptr)
        conditionLooks_->Clear();
    conditionLooks_ = nullptr;
    if (memberHooks_ != nullptr)
        memberHooks_->Clear();
    memberHooks_ = nullptr;
    mapIdLists_ = nullptr;
    mapState_ = nullptr;
    currentMapKey_ = 0;
    mapKeySet_.clear();
    // The registry is a shared instance that outlives this controller, so what was registered for
    // the field has to be taken out here.
    ObjectGroupRegistry::Instance().Clear();
    activeRequests_.clear();
    if (cameraFollow_) {
        cameraFollow_->ClearAll();
    }
    cameraFollow_ = nullptr;
    finishedRequests_.clear();
    if (moveController_ != nullptr)
        moveController_->Dispose();
    moveController_ = nullptr;
    if (directionMover_ != nullptr)
        directionMover_->Dispose();
    directionMover_ = nullptr;
    if (tileMarkers_ != nullptr)
        tileMarkers_->Release();
    tileMarkers_ = nullptr;
    loadRequest_ = nullptr;
    // Ends only this controller's share of the builder; another holder keeps it alive.
    builder_ = nullptr;
    player_ = nullptr;
    vehicle_ = nullptr;
    ridingVehicle_ = nullptr;
    extraActors_.clear();
    partyActors_.clear();
    placedObjects_.clear();
    placedObjectsExtra_.clear();
    leaderObject_ = nullptr;
    mapObjects_.clear();
    mapTriggers_.clear();
    areaObjects_.clear();
    stepListeners_.clear();
    mapStepListeners_.clear();
    mapMarkers_.clear();
    host_ = nullptr;
    rootTransform_ = nullptr;
    viewParent_ = nullptr;
    // The views were made by CreateMapViews for this controller, so they are destroyed and not
    // just let go like the actors above.
    for (eng::Ref<MapViewLayer>* view : {&flatMapView_, &tiltMapView_, &pointMapView_, &fixedMapView_}) {
        if (*view)
            (*view)->Destroy();
        *view = nullptr;
    }
    ReleaseCameras();
}

// Camera motion counts only in view modes other than 0. Without a player the answer rests on the
// camera alone.
bool FieldMapController::IsBusy() const {
    if (viewMode_ != 0 && IsCameraMoving())
        return true;
    const FieldActor* player = player_.get();
    return player != nullptr && player->IsBusy();
}

void FieldMapController::StepMovement() {
    if (moveController_ != nullptr)
        moveController_->Update(player_.get());
}

void FieldMapController::UpdateMovers() {
    if (moveController_ != nullptr)
        moveController_->LateUpdate(player_.get());
}

// The order within a frame is the talk target, contacts, jump areas, polled triggers, and last the
// host's current trigger, so the host is updated after the polls have run.
void FieldMapController::UpdateTriggers() {
    if (directionMover_ != nullptr && directionMover_->GetPlayer() != nullptr)
        directionMover_->Update();
    // The checker is updated even while steps are locked; it is then passed false.
    if (contactChecker_ != nullptr)
        contactChecker_->Update(!stepLocked_);
    UpdateJumpAreas();
    PollTriggers();
    if (host_ != nullptr)
        host_->UpdateCurrentTrigger();
}

FieldActor* FieldMapController::FindBlockingObject(const FieldActor& actor) const {
    // The point 16 units ahead of the actor: at (32, 48) with a facing of (1, 0) it is (48, 48).
    // The facing's z is left out.
    const eng::Vector3 facing = actor.GetFacing();
    const eng::Vector3 ahead = actor.transform()->position() + eng::Vector3{facing.x, facing.y, 0.0f} * 16.0f;
    for (const eng::Ref<eng::Component>& object : mapObjects_) {
        auto* other = object ? object->gameObject()->GetComponent<FieldActor>() : nullptr;
        if (other == nullptr || other == &actor || !other->gameObject()->activeInHierarchy())
            continue;
        const eng::Vector3 p = other->transform()->position();
        // An exact comparison, so only an object resting precisely on that point blocks. One still
        // moving, at x 47.5 for instance, is passed over. The first match in list order wins.
        if (p.x == ahead.x && p.y == ahead.y)
            return other;
    }
    return nullptr;
}

// A linear search in list order. Entries that are gone, have no MapObjectComponent or carry no
// data are skipped. What comes back is the listed component itself, not the MapObjectComponent
// that held the id.
eng::Component* FieldMapController::FindObjectById(std::int32_t id) const {
    for (const eng::Ref<eng::Component>& object : mapObjects_) {
        const auto* mapObject = object ? object->gameObject()->GetComponent<MapObjectComponent>() : nullptr;
        if (mapObject != nullptr && mapObject->data != nullptr && mapObject->data->id == id)
            return object.get();
    }
    return nullptr;
}

// Only signals the registry; the controller's own lists and views stay as they are.
void FieldMapController::NotifyAndReleaseLayers() {
    ObjectGroupRegistry::Instance().Signal2();
}

TaskPtr FieldMapController::MapPreparationStep() {
    return DoneStep();
}
// The && matters: the sound is not looked at until the reset has reported true.
TaskPtr FieldMapController::TransitionStartStep() {
    // A map change: what the controller holds of the old map goes before the new one is built (its
    // encounter-free zones, step handlers, markers and object lists would otherwise carry over).
    return ActionTask::Create([this] { return ResetForMapChange() && StopChangedMapSound(); });
}
TaskPtr FieldMapController::MapLoadStep() {
    return CreateSequenceRoutine();
}
// The flag is ignored; both values give the same finished step.
TaskPtr FieldMapController::ObjectPlacementRoutine(bool /*alternateBuilder*/) {
    return DoneStep();
}
TaskPtr FieldMapController::ActorBuildStep() {
    // The built map is entered while the previous map's music fades out.
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kParallel);
    runner->Add(CreateParallelRoutine());
    // The current map is asked for when the task runs, not when the step is made, because the
    // sequence may be put together before the load has finished. Without a map the task reports
    // true, so a failed load does not hold up the sequence.
    runner->Add(ActionTask::Create([this] {
        // A map that did not build was named by the load; there is nothing to enter.
        return GetCurrentMap() == nullptr || EnterMap();
    }));
    return RunnerTask::Create(std::move(runner));
}
// Like the other tasks made here, this one holds a bare pointer to the controller and must not run
// after the controller is gone.
TaskPtr FieldMapController::ActorStartRoutine() {
    // The entered map's registered objects are told the map changed.
    return ActionTask::Create([this] { return NotifyRegisteredObjects(); });
}
TaskPtr FieldMapController::EffectLoadRoutine() {
    return DoneStep();
}
TaskPtr FieldMapController::EffectFinishingStep() {
    return DoneStep();
}
TaskPtr FieldMapController::MapShowStep() {
    return ActionTask::Create([this] { return ShowMapHud(); });
}
// The flag has no effect here; the sound routine is made with false in either case.
TaskPtr FieldMapController::ActorShowRoutine(bool /*noRequest*/) {
    return CreateMapSoundRoutine(false);
}

TaskPtr FieldMapController::FadeInRoutine(std::shared_ptr<TaskRunner> sequence) {
    return CreateMapStartRoutine(std::move(sequence));
}

// A null runner becomes a finished step, so the caller can queue the result untested. The script
// name is not used.
TaskPtr FieldMapController::TransitionRoutine(std::shared_ptr<TaskRunner> runner,
                                              std::optional<std::string> /*scriptName*/) {
    if (runner == nullptr)
        return DoneStep();
    return RunnerTask::Create(std::move(runner));
}

}  // namespace game
