// The field map controller's wiring of the map's objects: switches by their map flags and the placed actors
// by the run's placement table.

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include "game/core/log/Log.h"
#include "game/field/actors/FieldActorView.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/events/MapFlagUtil.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapRenderEffect.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/render/FieldCallbackObject.h"
#include "game/field/render/FieldStepListener.h"
#include "game/field/util/MaskUtil.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldStepController.h"
#include "game/field/view/MapViewLayer.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

namespace {

// The script-variable kind the placement table's flag ids count from.
constexpr std::int32_t kPlacementFlagKind = 4;

// Gives null for an object without the component, so callers test the result before reading its
// data or record.
const MapObjectComponent* MapObjectOf(const eng::Component& object) {
    return object.gameObject()->GetComponent<MapObjectComponent>();
}

// The script-variable kind a gate's open flag counts from (FlagA0).
constexpr std::int32_t kOpenFlagKind = 0;

// A gate is shown (shut) while its open flag is clear and hidden (open) while it is set. A change after the
// map was built (an event set or cleared the flag) is reported in one line.
void ApplyOpenFlag(const eng::Component& object, bool report) {
    const MapObjectComponent* mapObject = MapObjectOf(object);
    // An open flag of 0 or less means the object is not a gate, and its active state is left
    // alone.
    if (mapObject == nullptr || mapObject->record == nullptr || mapObject->record->openFlag <= 0)
        return;
    // Starting from false makes a gate whose flag lookup throws count as shut: the error is logged
    // and the gate is shown.
    bool open = false;
    try {
        open = MaskUtil::Matches(kOpenFlagKind, mapObject->record->openFlag, 0);
    } catch (const std::exception& error) {
        eng::Debug::LogError(fmt::format("The map object {} has the open flag {}, which names no flag: {}",
                                         mapObject->record->objectId, mapObject->record->openFlag,
                                         error.what()));
    }
    // Active and open are opposites in a settled gate, so differing values mean there is nothing
    // to do. A shown gate whose flag was just set has both true and is hidden below; a hidden gate
    // with a clear flag has both false and is shown.
    if (object.gameObject()->activeSelf() != open)
        return;
    object.gameObject()->SetActive(!open);
    if (report)
        Log::Instance().Write(LogLevel::General,
                              fmt::format("Field: the map object {} is {}: its flag FlagA0 {} is {}",
                                          mapObject->record->objectId, open ? "hidden" : "shown",
                                          mapObject->record->openFlag, open ? "set" : "clear"));
}

}  // namespace

// Runs the action on the first map object that has an actor and whose data id matches, then stops.
// An id that matches nothing is passed over silently.
void FieldMapController::InvokeOnObject(std::int32_t objectId,
                                        const std::function<void(FieldActor&)>& action) {
    for (const eng::Ref<eng::Component>& object : mapObjects_) {
        if (!object)
            continue;
        const MapObjectComponent* mapObject = MapObjectOf(*object);
        auto* actor = object->gameObject()->GetComponent<FieldActor>();
        if (actor == nullptr || mapObject == nullptr || mapObject->data == nullptr ||
            mapObject->data->id != objectId)
            continue;
        if (action)
            action(*actor);
        return;
    }
}

// Sets up freshly built objects in three passes: trigger callbacks and switches, then gates, then
// the map views. The views come last so that they refresh with switches and gates already in their
// proper state.
void FieldMapController::WireObjectKinds(const std::vector<eng::Ref<eng::Component>>& objects) {
    // The loop walks a copy, so a change to the caller's list during the activation calls cannot
    // invalidate the iteration.
    for (const eng::Ref<eng::Component>& object : std::vector<eng::Ref<eng::Component>>(objects)) {
        if (!object)
            continue;
        const MapObjectComponent* mapObject = MapObjectOf(*object);
        if (mapObject != nullptr && mapObject->data != nullptr &&
            mapObject->data->kind == kTriggerCallbackKind)
            if (auto* holder = object->gameObject()->GetComponent<FieldCallbackObject>())
                holder->trigger = [this](FieldCallbackObject& fired) { OnObjectTriggered(fired); };
        auto* actor = object->gameObject()->GetComponent<FieldActor>();
        if (mapObject == nullptr || mapObject->record == nullptr || actor == nullptr ||
            mapObject->record->type != kSwitchObjectType)
            continue;
        // A switch whose flag is already on is restored as activated, together with its linked
        // object. The link is resolved by InvokeOnObject through mapObjects_, not through the
        // objects argument, so mapObjects_ must already hold the linked object.
        if (!MapFlagUtil::IsFlagOn(0, mapObject->record->initialNumber))
            continue;
        actor->SetActivated();
        InvokeOnObject(mapObject->record->linkId, [](FieldActor& linked) { linked.SetActivated(); });
    }
    // Reporting is off here, as this is the first state of the map and not a change;
    // RefreshFlagGates passes true instead.
    for (const eng::Ref<eng::Component>& object : objects)
        if (object)
            ApplyOpenFlag(*object, false);
    for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_, pointMapView_, fixedMapView_})
        if (MapViewLayer* layer = view.get())
            layer->Refresh();
}

void FieldMapController::RefreshFlagGates() {
    for (const eng::Ref<eng::Component>& object : std::vector<eng::Ref<eng::Component>>(mapObjects_))
        if (object)
            ApplyOpenFlag(*object, true);
}

// Goes through the run's placement table and shows or hides the matching actors for the given map.
// Without a run context nothing is touched, and a row with no placed actor is skipped.
void FieldMapController::PlaceMapActors(std::int32_t mapId) {
    const RunContext* context = SharedContext::GetCurrent();
    if (context == nullptr)
        return;
    // The actors shown here, handed to the movement together once every entry is read.
    std::vector<FieldMoveManager::MapObject> shown;
    for (const RunContext::ActorPlacement& entry : context->actorPlacements) {
        // The placed object of the row: the first placed actor whose data id is the row id.
        FieldActor* placed = nullptr;
        for (const eng::Ref<FieldActor>& candidate : placedObjects_) {
            const MapObjectComponent* mapObject = candidate ? MapObjectOf(*candidate) : nullptr;
            const FieldObjectData* data = mapObject != nullptr ? mapObject->data.get() : nullptr;
            if (data != nullptr && data->id == entry.rowId) {
                placed = candidate.get();
                break;
            }
        }
        if (placed == nullptr)
            continue;
        // Both conditions must hold: the entry belongs to this map and its flags match. An entry
        // for map 5 hides its actor when mapId is 3, whatever its flags say.
        if (entry.mapId == mapId &&
            MaskUtil::Matches(kPlacementFlagKind, entry.requiredFlag, entry.excludedFlag)) {
            // An actor that the movement already drives is left as it is and kept out of the list,
            // so a repeated call does not set it up again.
            if (moveController_ != nullptr && moveController_->HasBehaviour(placed))
                continue;
            placed->gameObject()->SetActive(true);
            shown.push_back({placed, placed->GetEntityData()});
        } else {
            // The movement lets go of the actor before it is hidden, so it does not keep driving
            // an inactive object.
            if (moveController_ != nullptr)
                moveController_->Remove(placed);
            placed->gameObject()->SetActive(false);
        }
    }
    if (moveController_ != nullptr && !shown.empty())
        moveController_->Setup(shown, nullptr);
}

// Rebuilds the step listeners from the map objects. Both lists are cleared first, so calling it
// again does not make a listener run twice per frame.
void FieldMapController::WireStepListeners() {
    mapStepListeners_.clear();
    stepListeners_.clear();
    std::vector<eng::Ref<FieldStepListener>> zones;
    for (const eng::Ref<eng::Component>& object : std::vector<eng::Ref<eng::Component>>(mapObjects_)) {
        if (!object)
            continue;
        auto* listener = object->gameObject()->GetComponent<FieldStepListener>();
        if (listener == nullptr)
            continue;
        listener->SetUp(mapObjects_);
        // The action is looked up when the player steps in, not when this is wired. That is why it
        // can be assigned further down, and why a listener without one does nothing.
        listener->entered = [](FieldStepListener& in) {
            if (in.action)
                in.action(in);
        };
        listener->left = [](FieldStepListener&) {};
        // Kind A starts its script as an event, while kind B fires it. Host and script name are
        // tested at the time of the step, so either may be set after the wiring.
        if (listener->kind == kStepListenerKindA)
            listener->action = [this](FieldStepListener& in) {
                if (host_ != nullptr && !in.scriptName.empty())
                    host_->StartEvent(in.scriptName, std::nullopt);
            };
        else if (listener->kind == kStepListenerKindB)
            listener->action = [this](FieldStepListener& in) {
                if (host_ != nullptr && !in.scriptName.empty())
                    host_->FireEvent(in.scriptName);
            };
        mapStepListeners_.emplace_back(listener);
        // The closure holds an eng::Ref and tests it on every call, instead of relying on a raw
        // pointer to a listener that may be gone by then.
        stepListeners_.emplace_back([watched = eng::Ref<FieldStepListener>(listener)](FieldActor* player) {
            if (watched != nullptr)
                watched->OnFrame(player);
        });
        if (listener->stepZone)
            zones.emplace_back(listener);
    }
    // The list is handed over even when it is empty, so a map without step zones is passed on as
    // such.
    if (stepController_ != nullptr)
        stepController_->SetStepZones(std::move(zones));
}

// WireObjectKinds binds this to the objects of the trigger kind. An empty script name or a missing
// host makes the trigger do nothing.
void FieldMapController::OnObjectTriggered(FieldCallbackObject& object) {
    if (host_ != nullptr && !object.scriptName.empty())
        host_->FireEvent(object.scriptName);
}

void FieldMapController::RebuildViewObjects() {
    // The list is rebuilt from the registry, keeping only live members that are actor views.
    // Display objects are collected and the map clamped after that, once the list is complete.
    viewObjects_.clear();
    for (const eng::Ref<GroupMember>& member : ObjectGroupRegistry::Instance().GetAll())
        if (auto* view = dynamic_cast<FieldActorView*>(member.get()); view != nullptr && eng::Alive(view))
            viewObjects_.emplace_back(view);
    CollectDisplayObjects();
    ClampToMap();
}

// Finds the first map object with a render effect and passes it to the flat, tilt and fixed views.
// The point view is not among them, although WireObjectKinds does refresh it.
void FieldMapController::ApplyLayerEffect() {
    eng::Component* effect = nullptr;
    // effect is assigned inside the condition, so it ends as null when no object has one. That
    // null is passed on to the views as well.
    for (const eng::Ref<eng::Component>& object : mapObjects_)
        if (object)
            if ((effect = object->gameObject()->GetComponent<MapRenderEffect>()) != nullptr)
                break;
    for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_, fixedMapView_})
        if (MapViewLayer* layer = view.get())
            layer->SetEffectObject(effect);
}

void FieldMapController::OnScriptedMoveEnded() {
    // The exchange reads and clears the flag in one step, before the host is called, so one
    // scripted action enters the event state at most once. The flag is cleared even without a
    // host, and the area actions are refreshed in either case.
    if (std::exchange(scriptedObjectAction_, false) && host_ != nullptr)
        host_->EnterEventState();
    RefreshAreaActions();
}

}  // namespace game
