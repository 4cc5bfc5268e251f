#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/data/master/MasterRecord.h"
#include "game/field/actors/ContactTracker.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldPlayerActor.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/map/EncounterMap.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapCellLayer.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/ContactTriggerChecker.h"
#include "game/field/view/DamageFloorHandler.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldControlHandler.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldStepController.h"
#include "game/field/view/FieldTouchInteractController.h"
#include "game/field/view/MapGraphicsSteeringHud.h"
#include "game/field/view/PairedObjectHandler.h"
#include "game/field/view/SteeringHandlers.h"
#include "game/field/view/TapMoveHandler.h"
#include "game/field/view/TouchDragIndicator.h"
#include "game/state/field/FieldLocationState.h"
#include "game/system/input/PointerInput.h"

namespace game {

namespace {

// The names of the handler objects, by slot.
constexpr const char* kHandlerNames[FieldMapController::kControlHandlerCount] = {
    "PadWalkHandler",      "TouchWalkHandler", "TapMoveHandler",        "PairedObjectHandler",
    "PadSteerTiltHandler", "PadSteerHandler",  "TouchSteerTiltHandler", "TouchSteerHandler"};

constexpr std::int32_t kTouchWalkSlot = 1;

// How a touch device walks: by drags (the touch walking) or by tapping a destination.
bool tapToMove = false;

}  // namespace

void FieldMapController::SetTapToMove(bool on) {
    tapToMove = on;
}

bool FieldMapController::IsTapToMove() {
    return tapToMove;
}

std::int32_t FieldMapController::GetPointerWalkSlot() {
    if (!PointerInput::TouchModeNow())
        return 0;
    return tapToMove ? kTapMoveSlot : kTouchWalkSlot;
}

void FieldMapController::RefreshPointerWalking() {
    for (std::int32_t slot : {0, kTouchWalkSlot, kTapMoveSlot})
        if (const FieldControlHandler* handler = GetControlHandler(slot);
            handler != nullptr && handler->IsActive()) {
            SwitchControlHandler(GetPointerWalkSlot());
            return;
        }
}

FieldControlHandler* FieldMapController::GetControlHandler(std::int32_t slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= controlHandlers_.size())
        return nullptr;
    return controlHandlers_[static_cast<std::size_t>(slot)].get();
}

std::vector<IFieldInputListener*> FieldMapController::GetControlHandlers() const {
    std::vector<IFieldInputListener*> list;
    for (const auto& handler : controlHandlers_)
        if (handler)
            list.push_back(handler.get());
    return list;
}

void FieldMapController::SwitchControlHandler(std::int32_t slot) {
    for (std::size_t i = 0; i < controlHandlers_.size(); ++i)
        if (controlHandlers_[i])
            controlHandlers_[i]->SetActive(static_cast<std::int32_t>(i) == slot);
}

void FieldMapController::SetUpSteps() {
    if (encounterChecker_ == nullptr)
        encounterChecker_ = std::make_unique<EncounterChecker>();
    if (stepController_ == nullptr)
        stepController_ = std::make_unique<FieldStepController>();
    FieldEntity* map = GetCurrentMap();

    // Until the area's owner gives a record, the map itself is the area: encounters allowed.
    if (mapState_ == nullptr && map != nullptr) {
        auto record = std::make_shared<MapStateRecord>();
        record->id = map->GetId();
        mapState_ = std::move(record);
    }

    encounterChecker_->Init(this, this, this);
    encounterChecker_->SetEnabled(true);
    const auto* encounters =
        map != nullptr ? dynamic_cast<const EncounterMap*>(map->tileGrid.get()) : nullptr;
    if (encounters != nullptr)
        encounterChecker_->SetStepRange(encounters->stepRange.x, encounters->stepRange.y);
    if (map != nullptr)
        encounterChecker_->AddNoEncounterZones(map->noEncounterZones);
    // Entered from a saved game: the steps counted towards the next encounter go on where they were.
    if (enteredAtSavedPlace_ && loadRequest_ != nullptr && loadRequest_->HasPlacement()) {
        const MapPlacement& saved = *loadRequest_->GetPlacement();
        encounterChecker_->SetState(saved.encounterCount, saved.encounterThreshold);
        const FieldLocationState& location = FieldLocationState::Instance();
        encounterChecker_->RestoreHistory(&location.location.poolFlags, location.location.poolIndex);
    }

    stepController_->SetMapQueries(this);
    stepController_->SetMapContext(this);
    stepController_->SetEventRunner(host_);
    stepController_->SetEncounterChecker(encounterChecker_.get());
    stepController_->SetMapInfoSource(this);
    SetUpFloorHandler();
    stepController_->Initialize();
    if (touchHandler_ == nullptr)
        touchHandler_ = std::make_unique<FieldObjectTouchHandler>();
    touchHandler_->Initialize();
    touchHandler_->SetMapQueries(this);
    stepController_->SetObjectTouchHandler(touchHandler_.get());

    // The player's steps: counted when one begins, the end-of-step task when it ends.
    FieldActor* player = player_.get();
    if (steppingPlayer_ && stepEndListener_ != nullptr)
        steppingPlayer_->RemoveListener(stepEndListener_);
    steppingPlayer_ = player;
    if (player != nullptr) {
        // The map's walls refuse the player's steps.
        player->stepPermission = [this](FieldActor& actor, const eng::Vector3& target) {
            return IsStepAllowed(actor, target);
        };
        player->stepStarted = [this](FieldActor& actor) {
            if (stepController_ != nullptr)
                stepController_->CheckEncounter(actor);
        };
        stepEndListener_ = std::make_shared<FieldActor::Listener>([this](FieldActor& actor) {
            if (stepController_ == nullptr)
                return;
            TaskPtr task = FieldStepController::CreateStepTask(
                stepController_.get(), &actor, [] { return false; }, nullptr);
            task->Start();
            task->Update();
            CheckTriggersAfterStep(actor);
            // A request the scene parked while the player was mid-step (a key pressed while walking) runs now
            // that the step has ended; a step that set off an event or a battle drops it.
            if (onStepEnded && &actor == player_.get())
                onStepEnded(host_ != nullptr && (host_->HasCurrent() || host_->IsEnteringBattle()));
        });
        player->AddListener(stepEndListener_);
        // A step the map refuses still faces the player into what stops it: an exit in the wall starts.
        if (auto* walker = dynamic_cast<FieldPlayerActor*>(player))
            walker->onMoveBlocked = [this](FieldPlayerActor& actor) { CheckTriggersAfterStep(actor); };
    }

    // The map objects' contact trackers, watched every frame while the steps are not locked.
    if (contactChecker_ == nullptr)
        contactChecker_ = std::make_unique<ContactTriggerChecker>();
    contactChecker_->eventRunner = host_;
    std::vector<ContactTracker*> trackers;
    for (const eng::Ref<eng::Component>& object : mapObjects_)
        if (object)
            if (auto* tracker = object->gameObject()->GetComponent<ContactTracker>())
                trackers.push_back(tracker);
    contactChecker_->Init(player, extraActors_, trackers);

    CreateControlHandlers();
    for (const auto& handler : controlHandlers_)
        if (handler) {
            handler->SetServices(this, host_, this, this);
            handler->SetActor(player);
        }
}

void FieldMapController::SetUpFloorHandler() {
    if (floorHandler_ != nullptr) {
        if (mapStepHandler == floorHandler_.get())
            mapStepHandler = nullptr;
        stepController_->RemoveHandler(floorHandler_.get());
        floorHandler_->Dispose();
        floorHandler_ = nullptr;
    }
    const FieldEntity* map = GetCurrentMap();
    const FieldMapView* view = map != nullptr ? map->GetMapView().get() : nullptr;
    if (view == nullptr || !view->floor.has_value() || view->floor->Cells == nullptr)
        return;
    std::vector<std::shared_ptr<MapCellLayer>> layers;
    for (const std::shared_ptr<DecodedMapCell>& cell : *view->floor->Cells)
        if (auto layer = std::dynamic_pointer_cast<MapCellLayer>(cell))
            layers.push_back(std::move(layer));
    if (layers.empty())
        return;
    floorHandler_ = std::make_unique<DamageFloorHandler>();
    floorHandler_->Load(layers, view->area.width, view->area.height);
    stepController_->AddHandler(floorHandler_.get());
    mapStepHandler = floorHandler_.get();
}

void FieldMapController::CheckTriggersAfterStep(FieldActor& actor) {
    // One trigger at a time: while the host runs one (or a step event holds the steps), nothing new starts.
    if (stepLocked_ || player_.get() != &actor || (host_ != nullptr && host_->HasCurrent()))
        return;
    // An encounter the step's end has committed takes the step: the field is entering the battle, and a
    // trigger the same step reaches (an exit's map change) gives way, or it would change the map under the
    // battle. The player stands on the trigger's tile when the field walks again and can set it off then.
    if (host_ != nullptr && host_->IsEnteringBattle())
        return;
    CheckStepTriggers(actor);
}

void FieldMapController::CreateControlHandlers() {
    if (!controlHandlers_.empty())
        return;
    // The steering handlers read the field's on-screen display through one adapter; window 12's callback
    // switches the touch steering's direct mode.
    if (!steeringHud_)
        steeringHud_ = std::make_shared<MapGraphicsSteeringHud>();
    for (std::int32_t slot = 0; slot < kControlHandlerCount; ++slot) {
        eng::GameObject* object = eng::GameObject::Create(kHandlerNames[slot]);
        if (rootTransform_)
            object->transform()->SetParent(rootTransform_.get(), false);
        FieldControlHandler* handler = nullptr;
        if (slot == 0)
            handler = object->AddComponent<PadWalkHandler>();
        else if (slot == kTouchWalkSlot) {
            auto* touch = object->AddComponent<FieldTouchInteractController>();
            touch->dragIndicator = object->AddComponent<TouchDragIndicator>();
            touch->actorLinker = [](FieldActor& actor) {
                return actor.gameObject()->GetComponent<IFieldObject>();
            };
            handler = touch;
        } else if (slot == kTapMoveSlot) {
            auto* tap = object->AddComponent<TapMoveHandler>();
            tap->Setup(TapMoveParts::Build(object->transform()));
            handler = tap;
        } else if (slot == kPairedHandlerSlot)
            handler = object->AddComponent<PairedObjectHandler>();
        else if (slot == kPadSteerTiltSlot)
            handler = object->AddComponent<PadSteerTiltHandler>();
        else if (slot == kPadSteerSlot)
            handler = object->AddComponent<PadSteerHandler>();
        else if (slot == kTouchSteerTiltSlot || slot == kTouchSteerSlot) {
            // The touch steering shows its stick as the touch walking does.
            TouchSteerBase* steer = nullptr;
            if (slot == kTouchSteerTiltSlot)
                steer = object->AddComponent<TouchSteerTiltHandler>();
            else
                steer = object->AddComponent<TouchSteerHandler>();
            steer->stick = object->AddComponent<TouchDragIndicator>();
            handler = steer;
        } else
            handler = object->AddComponent<FieldControlHandler>();
        if (auto* steering = dynamic_cast<SteerHandlerBase*>(handler))
            steering->SetHud(steeringHud_.get());
        handler->SetServices(this, host_, this, this);
        controlHandlers_.emplace_back(handler);
    }
    if (auto* tap = dynamic_cast<TapMoveHandler*>(controlHandlers_[kTapMoveSlot].get()))
        tap->WatchControlGate();
    // On a touch device the field starts with its pointer walking (drags, or taps when chosen), elsewhere
    // with the pad.
    SwitchControlHandler(GetPointerWalkSlot());
}

void FieldMapController::ReleaseSteps() {
    if (steppingPlayer_ && stepEndListener_ != nullptr)
        steppingPlayer_->RemoveListener(stepEndListener_);
    if (steppingPlayer_) {
        steppingPlayer_->stepStarted = nullptr;
        steppingPlayer_->stepPermission = nullptr;
        if (auto* walker = dynamic_cast<FieldPlayerActor*>(steppingPlayer_.get()))
            walker->onMoveBlocked = nullptr;
    }
    stepEndListener_ = nullptr;
    steppingPlayer_ = nullptr;
    if (contactChecker_ != nullptr)
        contactChecker_->Clear();
    if (stepController_ != nullptr)
        stepController_->Dispose();
    stepController_ = nullptr;
    if (floorHandler_ != nullptr && mapStepHandler == floorHandler_.get())
        mapStepHandler = nullptr;
    if (floorHandler_ != nullptr)
        floorHandler_->Dispose();
    floorHandler_ = nullptr;
    touchHandler_ = nullptr;
    if (encounterChecker_ != nullptr)
        encounterChecker_->Dispose();
    encounterChecker_ = nullptr;
    for (const auto& handler : controlHandlers_)
        if (handler) {
            if (auto* steering = dynamic_cast<SteerHandlerBase*>(handler.get()))
                steering->SetHud(nullptr);
            handler->Release();
            eng::Object::Destroy(handler->gameObject());
        }
    controlHandlers_.clear();
    if (steeringHud_)
        steeringHud_->ClearWindow12Callbacks();
    controlListeners_.clear();
}

void FieldMapController::RedrawEncounterThreshold() {
    if (encounterChecker_ != nullptr)
        encounterChecker_->RedrawThreshold();
}

std::optional<EncounterAreaEntry> FieldMapController::GetEncounterAt(const eng::Vector2& position,
                                                                     bool) const {
    // The step check's question is the position query's: wrapped into a looping map, then by tile.
    return GetEncounterAtPosition({position.x, position.y, 0.0f});
}

void FieldMapController::BeginEncounterBattle(const MasterRecord* formation, std::int32_t background) {
    if (formation == nullptr)
        return;
    // The field event host starts it with the map's kind as its transition (1 without a map record); kind 3
    // leaves the entry flag off.
    const std::int32_t transition = GetMapKind();
    if (host_ != nullptr)
        host_->StartEncounter(formation->GetId(), transition != 3, background, transition, 0);
    else
        eng::Debug::LogFormat("FieldMapController: an encounter with formation {} on background {}",
                              formation->GetId(), background);
}

bool FieldMapController::IsControlAllowed() const {
    return !inputLocked_ && (!isWalking || isWalking());
}

}  // namespace game
