// The field map controller's extra actors (script ids -1030 to -1032), the player's set-up for a map, the
// reset before a map change, stopping and resuming the field, the active control handler, what stands
// where among the map's objects, and the map's actor parameter given to its field actors.

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/data/hooks/ActorParameterRule.h"
#include "game/data/hooks/PlayModeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/SteeringRule.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldGraphic.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/actors/SpriteSetting.h"
#include "game/field/events/IFieldEventManager.h"
#include "game/field/map/AreaAnimationMap.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapObjectSetTable.h"
#include "game/field/map/MapPartRecord.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/render/TransportTable.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/view/ContactTriggerChecker.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldControlHandler.h"
#include "game/field/view/FieldFilterManager.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldStepController.h"
#include "game/field/view/MapCameraRig.h"
#include "game/state/script/ScriptVariables.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/ObjectGroupRegistry.h"

namespace game {

namespace {

// The script ints of the extra actors: the excluded slot, the count in use and, from 11, each slot's map.
constexpr std::int32_t kExcludedSlotInt = 4;
constexpr std::int32_t kUsedCountInt = 5;
constexpr std::int32_t kFirstSlotMapInt = 11;
// The settings record an extra actor gets when it has none.
constexpr std::int32_t kExtraActorKind = 6;
constexpr float kExtraActorSize = 16.0f;
// The handler slots of the two walking handlers: pad input, pointer input.
constexpr std::int32_t kPadHandlerSlot = 0;
constexpr std::int32_t kPointerHandlerSlot = 1;

// Makes sure the actor has its group member component and enters it in the registry. The
// IsRegistered test lets the set-up paths call this again for the same actor without entering it
// twice.
void RegisterActor(FieldActor& actor) {
    FieldObjectMember* member = FieldObjectMember::Ensure(actor);
    if (!ObjectGroupRegistry::Instance().IsRegistered(member))
        ObjectGroupRegistry::Instance().Register(member);
}

// The floor layer of a drawing order; layer 9 for one that is no floor's.
std::int32_t FloorLayerOf(float z) {
    // The cast drops any fraction of z before the lookup. A result of 0 is the "no floor" case, so
    // it is the one value replaced by 9.
    const std::int32_t layer = SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(z));
    return layer != 0 ? layer : 9;
}

}  // namespace

// Ids count downwards while slots count upwards, so the id is subtracted from the first one: with
// a first id of -1030, id -1032 gives slot 2.
FieldActor* FieldMapController::GetExtraActorById(std::int32_t id) const {
    return GetExtraActor(kFirstExtraActorId - id);
}

// Puts the extra actor on the map and gives it settings if it has none. The position is also an
// output: its z is overwritten with the base order of the chosen layer, so the caller must not
// expect its own z back. An id without a living actor leaves everything, including the position,
// untouched.
void FieldMapController::PlaceExtraActor(std::int32_t id, eng::Vector3& position, std::int32_t facing,
                                         bool useGivenLayer) {
    FieldActor* actor = GetExtraActorById(id);
    if (actor == nullptr || !eng::Alive(actor))
        return;
    // With useGivenLayer the layer comes straight from the caller's z, and a 0 stays 0. Otherwise
    // the z comes from AdjustHeight, and FloorLayerOf turns a 0 into 9.
    const std::int32_t layer = useGivenLayer
                                   ? SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(position.z))
                                   : FloorLayerOf(AdjustHeight(position).z);
    // Converting the layer back to a drawing order drops whatever offset z had within the layer,
    // so the z and the layer handed to Place agree.
    position.z = static_cast<float>(SortingLayerUtil::LayerToBaseOrder(layer));
    // Settings are made once, with the script id as the object's id, which is what MarkObjectDone
    // compares for an actor without map object data. An existing record is left as it is here,
    // including its layer; the new layer then reaches the actor through Place only.
    if (actor->GetEntityData() == nullptr) {
        auto settings = std::make_shared<FieldObjectData>();
        settings->kind = kExtraActorKind;
        settings->size = {kExtraActorSize, kExtraActorSize};
        settings->id = id;
        settings->layer = layer;
        actor->SetEntityData(std::move(settings));
    }
    actor->Place(position, layer, facing);
    const FieldEntity* map = GetCurrentMap();
    // The loop rectangle is handed over only when the current map has a view; otherwise the actor
    // keeps the wrap rectangle it had.
    if (map != nullptr && map->GetMapView() != nullptr)
        actor->SetWrapRect(GetLoopRect());
    // An actor without a graphic is placed all the same but stays inactive, so it can be shown
    // later from the right spot. It is registered below in either case.
    if (actor->GetGraphic() != nullptr) {
        actor->gameObject()->SetActive(true);
        ApplyLayerTextures(actor);
    } else {
        actor->gameObject()->SetActive(false);
    }
    RegisterActor(*actor);
    RebuildViewObjects();
}

// Decides for each extra actor slot whether it is visible on the current map, from the script
// ints. Shown actors are registered and listed among the map objects again, which is needed after
// ResetForMapChange has emptied both lists.
void FieldMapController::RefreshExtraActors() {
    const bool enabled = AreExtraActorsKept();
    const FieldEntity* map = GetCurrentMap();
    const ScriptVariables& variables = ScriptVariables::Instance();
    const std::int32_t used = variables.Get(ScriptVariableKind::VInt, kUsedCountInt);
    const std::int32_t excluded = variables.Get(ScriptVariableKind::VInt, kExcludedSlotInt);
    for (std::size_t i = 0; i < extraActors_.size(); ++i) {
        FieldActor* actor = extraActors_[i].get();
        if (actor == nullptr || !eng::Alive(actor))
            continue;
        const auto slot = static_cast<std::int32_t>(i);
        // All conditions must hold together. With a used count of 2 and slot 0 excluded, slot 1 is
        // shown if script int 12 (11 + 1) equals the map's id, while slot 2 fails the count test
        // whatever its map int says.
        const bool shown = enabled && map != nullptr && slot != excluded && slot < used &&
                           map->GetId() == variables.Get(ScriptVariableKind::VInt, kFirstSlotMapInt + slot);
        actor->gameObject()->SetActive(shown);
        // A hidden actor is only deactivated: this method does not take it out of the registry or
        // out of mapObjects_.
        if (!shown)
            continue;
        // The list holds plain components, so the search compares addresses. It keeps repeated
        // refreshes from adding the same actor again.
        const bool listed =
            std::any_of(mapObjects_.begin(), mapObjects_.end(),
                        [actor](const eng::Ref<eng::Component>& o) { return o.get() == actor; });
        if (!listed) {
            RegisterActor(*actor);
            mapObjects_.emplace_back(actor);
        }
        RebuildViewObjects();
    }
}

// Passing null keeps the current player and runs the set-up again for it; with no player at all
// nothing happens. A given actor replaces player_ first, so the steps below all work on the new
// one.
void FieldMapController::SetUpPlayer(FieldActor* actor) {
    if (actor != nullptr)
        player_ = actor;
    FieldActor* player = player_.get();
    if (player == nullptr)
        return;
    RegisterActor(*player);
    const bool listed =
        std::any_of(mapObjects_.begin(), mapObjects_.end(),
                    [player](const eng::Ref<eng::Component>& o) { return o.get() == player; });
    if (!listed)
        mapObjects_.emplace_back(player);
    // A leader the graphics cannot show (no character or no graphic row at its slot) keeps the player set up:
    // the refresh stops with one error line.
    if (builder_ != nullptr) {
        // If the first refresh throws, the override refresh is skipped as well. Only
        // InvalidOperationException is held back here; other exceptions leave the method before
        // the handlers and the tracker get the player.
        try {
            RefreshPlayerGraphic(true);
            RefreshPlayerGraphicOverride();
        } catch (const eng::InvalidOperationException& error) {
            eng::Debug::LogError(error.what());
        }
    }
    // Every existing handler gets the player, not just the active one, so a later switch in
    // EnableAuxComponent needs no further set-up.
    for (const auto& handler : controlHandlers_)
        if (handler)
            handler->SetActor(player);
    // The field display tracks the player on this controller's areas.
    if (MapGraphics::HasInstance())
        MapGraphics::Instance()->SetPlayerTracker(this, areaState_.get(), player);
}

// Creates actors for the run context's placements that have none yet. Entries are matched by row
// id, so calling it again adds only what is new. Without a context or without actor prefabs
// nothing is made.
void FieldMapController::CollectPlacedObjects() {
    const RunContext* context = SharedContext::GetCurrent();
    if (context == nullptr || !HasActorPrefabs())
        return;
    std::vector<FieldActor*> newlyPlaced;
    for (const RunContext::ActorPlacement& entry : context->actorPlacements) {
        // The search also covers actors added earlier in this same loop. A lost reference, a
        // missing map object component or missing data counts as no match.
        const bool made =
            std::any_of(placedObjects_.begin(), placedObjects_.end(), [&entry](const auto& placed) {
                const auto* mapObject =
                    placed ? placed->gameObject()->template GetComponent<MapObjectComponent>() : nullptr;
                return mapObject != nullptr && mapObject->data != nullptr &&
                       mapObject->data->id == entry.rowId;
            });
        if (made)
            continue;
        FieldActor* actor = MakeObjectActor(kPlacedActorName, true);
        // The record starts with nothing but the row id, the key that the search above compares on
        // the next call.
        auto data = std::make_shared<FieldObjectData>();
        data->id = entry.rowId;
        actor->gameObject()->AddComponent<MapObjectComponent>()->Setup(data);
        placedObjects_.emplace_back(actor);
        newlyPlaced.push_back(actor);
    }
    // Companions come in a second pass, once the loop has made all the new actors, and only the
    // new actors are passed on, so those from earlier calls are not handled twice.
    MakePlacedCompanions(newlyPlaced);
}

// Gives the graphic row of the carried actor, but only if it is one of the extra actors. The
// result is -1 when nothing living is carried, when the carried actor is some other one, or when
// it has no graphic.
std::int32_t FieldMapController::GetRiddenGraphicId() const {
    const FieldActor* carried = riddenHolder_.carried.get();
    if (carried == nullptr || !eng::Alive(carried))
        return -1;
    const bool extra =
        std::any_of(extraActors_.begin(), extraActors_.end(),
                    [carried](const eng::Ref<FieldActor>& actor) { return actor.get() == carried; });
    const std::shared_ptr<const FieldGraphic>& graphic = carried->GetGraphic();
    return extra && graphic != nullptr ? graphic->rowId : -1;
}

// Drops the step callbacks and the enabled-handler callback, and forgets the completed ids.
// ResetForMapChange, by contrast, clears only afterStepAction of these and keeps the ids.
void FieldMapController::ReleaseStepTriggers() {
    afterStepAction = nullptr;
    stepResultCallback = nullptr;
    onControlHandlerEnabled = nullptr;
    doneObjectIds_.clear();
}

// Empties what refers to the old map's objects before the next map is set up. The player, the
// extra actors and the placed actors are kept in their own fields, but they lose their registry
// entries and their places in mapObjects_; SetUpPlayer and RefreshExtraActors put the player and
// the shown extra actors back. The result is always true.
bool FieldMapController::ResetForMapChange() {
    if (perspectiveCamera_) {
        perspectiveCamera_->ClearTargets();
        // The old map's billboards go with its objects.
        perspectiveCamera_->ClearBillboards();
    }
    if (cameraFollow_)
        cameraFollow_->ClearTarget();
    // The listener must come off while steppingPlayer_ still refers to a living actor; otherwise
    // the end of a step could still call back into this controller.
    if (steppingPlayer_ && stepEndListener_ != nullptr)
        steppingPlayer_->RemoveListener(stepEndListener_);
    ObjectGroupRegistry::Instance().Clear();
    // What the event commands hold of the old map's actors goes with them.
    if (IFieldEventManager* manager = FieldEventSeams::Current().manager)
        manager->OnMapUnloading();
    MapObjectSetTable::Clear();
    mapObjects_.clear();
    // The markers are the old map's objects: none may be refreshed once they are gone.
    mapMarkers_.clear();
    if (encounterChecker_ != nullptr)
        encounterChecker_->Clear();
    if (stepController_ != nullptr)
        stepController_->ClearHandlers();
    if (areaState_ != nullptr)
        areaState_->ResetAll();
    if (MapGraphics::HasInstance())
        MapGraphics::Instance()->ResetTrackers();
    if (layerTargets_ != nullptr)
        layerTargets_->Reset();
    viewObjects_.clear();
    afterStepAction = nullptr;
    areaObjects_.clear();
    // The completed ids stay: the saved location keeps them across maps.
    return true;
}

// Pauses movement, switches off the player's effect companion and stops every handler. The result
// counts the handler slots, empty ones included: two slots with one empty still give 2.
std::int32_t FieldMapController::StopFieldActivity() {
    if (moveController_ != nullptr)
        moveController_->PauseAll();
    if (FieldActor* player = player_.get(); player != nullptr && player->effectCompanion)
        player->effectCompanion->set_enabled(false);
    for (const auto& handler : controlHandlers_)
        if (handler)
            handler->StopControl();
    return static_cast<std::int32_t>(controlHandlers_.size());
}

// Resumes movement and brings the companion back, at once or later. It does not restart the
// handlers that StopFieldActivity stopped.
void FieldMapController::ResumeFieldActivity() {
    if (moveController_ != nullptr)
        moveController_->ResumeAll();
    // A perspective camera in a transition still moves the view: the companion shows once the area the
    // transition leads to has been entered.
    if (const PerspectiveFieldCamera* camera = perspectiveCamera_.get();
        camera != nullptr && camera->IsTransitionBusy())
        pendingHandle_ = [this] { EnablePlayerExtraRenderer(); };
    else
        EnablePlayerExtraRenderer();
}

void FieldMapController::EnablePlayerExtraRenderer() {
    if (FieldActor* player = player_.get(); player != nullptr && player->effectCompanion)
        player->effectCompanion->set_enabled(true);
}

// Activates the handler at the given slot and deactivates all others, so at most one is active
// afterwards. A slot that is empty or out of range turns them all off.
void FieldMapController::EnableAuxComponent(std::int32_t handlerSlot) {
    FieldControlHandler* enabled = nullptr;
    for (std::size_t i = 0; i < controlHandlers_.size(); ++i) {
        FieldControlHandler* handler = controlHandlers_[i].get();
        if (handler == nullptr)
            continue;
        const bool mine = static_cast<std::int32_t>(i) == handlerSlot;
        handler->SetActive(mine);
        if (mine && enabled == nullptr)
            enabled = handler;
    }
    // The callback runs on every call, even if the same handler was active before, and receives
    // null when no handler was enabled. Listeners must accept that.
    if (onControlHandlerEnabled)
        onControlHandlerEnabled(enabled);
}

// Pointer input selects the pointer handler only in view mode 0. In any mode other than 0 and 1
// the pad handler is used even for pointer input, and mode 1 ignores the flag altogether.
void FieldMapController::SwitchControlHandler(bool pointerInput) {
    if (viewMode_ == 0 && pointerInput) {
        EnableAuxComponent(kPointerHandlerSlot);
    } else if (viewMode_ != 1) {
        EnableAuxComponent(kPadHandlerSlot);
    } else {
        // The tilted view: the service hub's steering provider chooses (without one the handlers stay).
        ServiceHub::Instance().GetSideHook<SteeringRule>().Choose(*this, GetCurrentAreaIdOrOne());
    }
}

// Despite its name this changes state: it toggles running on each active pointer handler. The
// answer is that of the last one toggled, or false if none is active, so calling it twice does not
// simply repeat the question.
bool FieldMapController::QueryActiveHandlers() {
    bool answer = false;
    for (const auto& handler : controlHandlers_) {
        auto* pointer = dynamic_cast<TouchHandlerBase*>(handler.get());
        if (pointer != nullptr && pointer->IsActive())
            answer = pointer->ToggleRun();
    }
    return answer;
}

bool FieldMapController::NotifyRegisteredObjects() {
    // The loop runs over its own copy of the member list, so a Refresh that registers or removes
    // members cannot upset it. Members without a map object component are passed over.
    const std::vector<eng::Ref<GroupMember>> members = ObjectGroupRegistry::Instance().GetAll();
    for (const eng::Ref<GroupMember>& member : members)
        if (member)
            if (auto* mapObject = member->gameObject()->GetComponent<MapObjectComponent>())
                mapObject->Refresh();
    return true;
}

// Records the id as completed only if an object in mapObjects_ carries it; an unknown id changes
// nothing. The loop goes on after a match, so several objects sharing the id all become contact
// sources.
void FieldMapController::MarkObjectDone(std::int32_t id) {
    for (const eng::Ref<eng::Component>& object : std::vector<eng::Ref<eng::Component>>(mapObjects_)) {
        if (!object)
            continue;
        const auto* mapObject = object->gameObject()->GetComponent<MapObjectComponent>();
        auto* actor = object->gameObject()->GetComponent<FieldActor>();
        // The map object's own data comes first, and the actor's entity data is used only without
        // it. Extra actors get their id through the second source when PlaceExtraActor made their
        // settings.
        const FieldObjectData* data = mapObject != nullptr && mapObject->data != nullptr
                                          ? mapObject->data.get()
                                      : actor != nullptr ? actor->GetEntityData().get()
                                                         : nullptr;
        if (data == nullptr || data->id != id)
            continue;
        // The id is stored once, however many objects match or however often it is marked.
        if (std::find(doneObjectIds_.begin(), doneObjectIds_.end(), id) == doneObjectIds_.end())
            doneObjectIds_.push_back(id);
        // A done object touches the map's contact trackers as a registered source (with the contact
        // option on); the next map's set-up empties the checker's sources.
        if (actor == nullptr)
            continue;
        if (contactChecker_ == nullptr)
            contactChecker_ = std::make_unique<ContactTriggerChecker>();
        contactChecker_->AddRegisteredObject(actor);
    }
}

// Tells whether an available object of the current map, other than the excluded one and its
// related ids, stands exactly where the player stands. Any missing part, such as no player, map or
// table, gives false.
bool FieldMapController::IsOtherObjectAtPlayer(std::int32_t excludedId) const {
    const FieldActor* player = player_.get();
    const FieldEntity* map = GetCurrentMap();
    if (player == nullptr || map == nullptr || areaState_ == nullptr || areaState_->GetTable() == nullptr)
        return false;
    const eng::Vector3 at = player->transform()->position();
    // The play-mode rules may name ids that go with the excluded one: they are passed over too.
    const PlayModeHook* hook = ServiceHub::Instance().Hook<PlayModeHook>();
    const std::vector<std::int32_t> related =
        hook != nullptr ? hook->GetRelatedIds(excludedId) : std::vector<std::int32_t>{};
    for (const TransportEntry* row : areaState_->GetTable()->Entries()) {
        if (row == nullptr || row->id == excludedId ||
            std::find(related.begin(), related.end(), row->id) != related.end())
            continue;
        // The table row supplies only the id; whether the object is available, on which map it is
        // and its actor are read from the entry that Find returns.
        const TransportEntry* area = areaState_->Find(row->id);
        if (area == nullptr || !area->available || area->mapId != map->GetId() || !area->actor)
            continue;
        const eng::Vector3 placed = area->actor->transform()->position();
        // The comparison is exact and leaves z out. With the player at (160, 96), an object at
        // (160, 96) counts on any floor, while one at (160, 97), in the middle of a step, does
        // not.
        if (placed.x == at.x && placed.y == at.y)
            return true;
    }
    return false;
}

// Tests whether the object stands inside a rectangle around the centre. The width and height are
// in tiles, the centre in world units; an unknown, unavailable or actorless object is never
// inside.
bool FieldMapController::IsObjectInArea(const eng::Vector2& centre, std::int32_t id, std::int32_t width,
                                        std::int32_t height) const {
    const TransportEntry* area = areaState_ != nullptr ? areaState_->Find(id) : nullptr;
    if (area == nullptr || !area->available || !area->actor)
        return false;
    // Whole tiles first: a width of 3 reaches one tile to each side, a width of 1 only the centre.
    const auto halfWidth = static_cast<float>((width / 2) * 16);
    // The integer division makes an even size reach as far as the next odd one: a height of 2 or 3
    // gives 16 units, and 4 or 5 gives 32.
    const auto halfHeight = static_cast<float>((height / 2) * 16);
    const eng::Vector3 at = area->actor->transform()->position();
    // Both edges belong to the area. With centre.x at 40 and a width of 3, x from 24 to 56
    // inclusive is inside.
    return at.x >= centre.x - halfWidth && at.x <= centre.x + halfWidth && at.y >= centre.y - halfHeight &&
           at.y <= centre.y + halfHeight;
}

bool FieldMapController::HasTileMarker(const eng::Vector3& position) const {
    if (tileMarkers_ == nullptr)
        return false;
    // On a looping map a position beyond the edge is looked up at the tile it wraps round to.
    const eng::Vector3 tile = LoopMapUtil::WrapPosition(WorldToTile(position), GetLoopRect());
    return tileMarkers_->IsTileMarked(
        static_cast<std::int32_t>(tile.x), static_cast<std::int32_t>(tile.y),
        SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(position.z)));
}

// The z of the position must be a drawing order, not a layer number, because BaseOrderToLayer
// turns it into the marker's layer. Without a marker store the call does nothing.
void FieldMapController::MarkTile(const eng::Vector3& position) {
    if (tileMarkers_ == nullptr)
        return;
    const eng::Vector3 tile = WorldToTile(position);
    tileMarkers_->MarkTile(static_cast<std::int32_t>(tile.x), static_cast<std::int32_t>(tile.y),
                           SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(position.z)));
}

std::int32_t FieldMapController::GetZoneValueAtTile(const eng::Vector2& tile) const {
    return GetZoneAt({tile.x, tile.y, 0.0f});
}

bool FieldMapController::IsCurrentAreaPerspective() const {
    const std::int32_t kind = GetCurrentAreaKindOrOne();
    const auto& kinds = FieldConstants::PerspectiveKinds();
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A result of 0 can mean a stored 0 as well as no map, no view or no record; callers cannot tell
// these apart.
std::int32_t FieldMapController::GetMapActorParameterValue() const {
    const FieldEntity* map = GetCurrentMap();
    const FieldMapView* view = map != nullptr ? map->GetMapView().get() : nullptr;
    return view != nullptr && view->record != nullptr ? view->record->actorParameter : 0;
}

// Gives the same value to every field actor found through the list. The value is worked out once,
// by the service hub's rule from the map's raw parameter, before the loop starts. A null list is
// ignored.
void FieldMapController::ApplyActorParameter(const std::vector<eng::Ref<eng::Component>>* objects) {
    if (objects == nullptr)
        return;
    const float value = ServiceHub::Instance().GetSideHook<ActorParameterRule>().GetActorParameter(
        GetMapActorParameterValue());
    // Looping over a copy keeps the iteration valid if setting a parameter changes the caller's
    // list.
    for (const eng::Ref<eng::Component>& object : std::vector<eng::Ref<eng::Component>>(*objects)) {
        if (!object)
            continue;
        // An entry may be the actor itself or another component on the actor's game object. The
        // cast settles the first case, and only the second needs the component lookup; entries
        // with neither are skipped.
        auto* actor = dynamic_cast<FieldActor*>(object.get());
        if (actor == nullptr)
            actor = object->gameObject()->GetComponent<FieldActor>();
        if (actor != nullptr)
            actor->SetParameter(value, true);
    }
}

// Builds a new list on each call, in the registry's order, leaving out members that have no living
// field actor. The entries have the component type that ApplyActorParameter takes, and changing
// the list does not touch the registry.
std::vector<eng::Ref<eng::Component>> FieldMapController::GetRegisteredFieldActors() const {
    std::vector<eng::Ref<eng::Component>> actors;
    for (const eng::Ref<GroupMember>& member : ObjectGroupRegistry::Instance().GetAll())
        if (member)
            if (auto* actor = member->gameObject()->GetComponent<FieldActor>(); eng::Alive(actor))
                actors.emplace_back(actor);
    return actors;
}

}  // namespace game
