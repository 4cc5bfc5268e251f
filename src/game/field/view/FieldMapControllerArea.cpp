// The field map controller's areas: the start area a map entry ends in, entering an area on the map, where
// the player may stop, the objects shown per area, and the actions an area offers while the player stands.

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/platform/DateTime.h"
#include "game/data/hooks/AreaRules.h"
#include "game/data/hooks/FieldViewRules.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/EncounterMap.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/movement/TalkTargetTracker.h"
#include "game/field/render/FieldMapMarker.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/util/FieldEventUtil.h"
#include "game/field/view/BackgroundColorController.h"
#include "game/field/view/CameraScript.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldObjectTalkTarget.h"
#include "game/field/view/FieldStepController.h"
#include "game/field/view/MapCameraRig.h"
#include "game/field/view/MapViewLayer.h"
#include "game/field/view/MemberHookTable.h"
#include "game/field/view/PairedObjectHandler.h"
#include "game/state/field/FieldObjectState.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/debug/SharedContext.h"

namespace game {

namespace {

// The bit under which the per-area show or hide of an object keeps the object's own active state.
constexpr std::int32_t kAreaVisibilityBit = 4;
// The area kinds of the tilted view, of the full field HUD and of the snapping stop.
bool IsPerspectiveKind(std::int32_t kind) {
    return FieldConstants::Contains(FieldConstants::PerspectiveKinds(), kind);
}
// The area kind whose stop walks the player to a point through the event host's move sequencer.
constexpr std::int32_t kWalkToPointKind = 6;
// These kinds are handled apart throughout: the area panel stays hidden for them, no forced talk
// target is set, and their saved entry is kept up to date even when the area itself is not listed.
bool IsFullHudKind(std::int32_t kind) {
    return FieldConstants::Contains(FieldConstants::FullHudKinds(), kind);
}

// Null when the object has no MapObjectComponent or the component holds no data. The pointer is
// borrowed from the component, so callers test it and use it at once rather than keeping it.
const FieldObjectData* MapDataOf(const eng::Component& object) {
    const auto* mapObject = object.gameObject()->GetComponent<MapObjectComponent>();
    return mapObject != nullptr ? mapObject->data.get() : nullptr;
}

}  // namespace

// --- the start area ---

void FieldMapController::SetLayerEntries(bool flag) {
    // The loop bound comes from the layer name table, so a pair added there is covered without a
    // change here. Each of the three views may be absent and is then passed over.
    const auto count = static_cast<std::int32_t>(FieldConstants::LayerNamePairs().size());
    for (std::int32_t i = 0; i < count; ++i)
        for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_, fixedMapView_})
            if (MapViewLayer* layer = view.get())
                layer->SetAnimationFrame(i, flag);
}

// A missing table and a missing row both answer false, so an unknown id counts as not listed.
// Otherwise column 7 of the row must be one of KindList3.
bool FieldMapController::IsAreaListed(std::int32_t id) const {
    const Table50Record* row =
        MasterData::HasInstance() ? MasterData::Instance()->Get<Table50Record>(id) : nullptr;
    return row != nullptr && FieldConstants::Contains(FieldConstants::KindList3(), row->GetInt(7));
}

// With candidate -1 and current area 3 the result is 3; with candidate 5 it is 5 only if the area
// state has an entry 5. The 0 returned without an area state does no harm to the entry that
// follows, because EnterArea returns at once in that case.
std::int32_t FieldMapController::ResolveArea(std::int32_t candidate, std::int32_t /*zone*/) const {
    // The zone value chooses nothing yet: the candidate when it is an area, else the current one, else the
    // on-foot default.
    if (areaState_ == nullptr)
        return 0;
    if (candidate > 0 && areaState_->Find(candidate) != nullptr)
        return candidate;
    if (areaState_->GetCurrentId() > 0)
        return areaState_->GetCurrentId();
    return areaState_->GetDefaultId();
}

// Runs once the map is there, in a fixed order: layers and listeners, saved area states, choice of
// the start area, entering it, view mode, view objects and hooks, and last the map window. Later
// steps read what earlier ones set, and the result is 0 on every path.
std::int32_t FieldMapController::FinishMapEntry() {
    CollectMapMarkers();
    ApplyLayerEffect();
    WireStepListeners();
    SetLayerEntries(true);
    if (backgroundColor_ != nullptr)
        if (const FieldEntity* map = GetCurrentMap())
            backgroundColor_->SetColor(map->GetMapColor(true));
    // The saved transports say which areas are available and where they stand; this map is theirs now.
    if (areaState_ != nullptr) {
        // The restore and the map key come before the choice below, which reads the current entry
        // and the map ids of the entries from this same area state.
        areaState_->RestoreStates(transportView_.get(), UserDataManager::Instance().GetFieldObjectStates(),
                                  true, false);
        areaState_->SetCurrentMap(currentMapKey_);
    }
    const bool perspective = IsMapFlagSet();
    const TransportEntry* current = areaState_ != nullptr ? areaState_->GetCurrentEntry() : nullptr;
    // -1 means that no current entry gave an area. Only then is the load request asked for one, so
    // a current entry takes precedence over the request.
    std::int32_t candidate = -1;
    if (current != nullptr) {
        candidate = current->id;
        if (current->kind != 1 && !IsAreaListed(current->id) && !IsFullHudKind(current->kind))
            candidate = areaState_->GetCurrentId();
    }
    // Anything but 0 needs both a load request and the map flag. In EnterAreaView a start mode of
    // 1 can turn even an area of a flat kind into the tilted view.
    const std::int32_t startMode =
        loadRequest_ != nullptr && perspective ? loadRequest_->GetArrivalMode() : 0;
    // The requested area replaces the current one in two cases: it is listed and stands on this
    // map, or its kind has the full HUD, whatever its map. For example, a listed area 7 whose
    // entry is on map 9 is not taken when map 12 is entered, unless its kind is a full HUD one.
    if (loadRequest_ != nullptr && candidate == -1 && areaState_ != nullptr) {
        candidate = areaState_->GetCurrentId();
        const std::int32_t requested = loadRequest_->GetAreaId();
        if (const TransportEntry* entry = areaState_->Find(requested))
            if ((IsAreaListed(requested) && entry->mapId == currentMapKey_) || IsFullHudKind(entry->kind))
                candidate = requested;
    }
    const std::int32_t area = ResolveArea(candidate, GetPlayerZone());
    // Entering with the immediate flag set skips the map sound and lets a tilted kind go to its
    // view without a blend. The marker flag brings the per-area visibility into line with the
    // start area.
    EnterArea(area, true, true, startMode);
    const std::int32_t kind = areaState_ != nullptr ? areaState_->GetKind(area) : 0;
    // Without the area rules no map or area asks for the tilted view: every kind but the tilted ones takes
    // the start mode.
    if (!IsPerspectiveKind(kind))
        SetViewMode(startMode, false, 1, 1.0f);
    RebuildViewObjects();
    // The hooks run in ascending key order, after the area has been entered and the view objects
    // rebuilt, so they meet the finished field rather than a half-built one.
    if (memberHooks_ != nullptr)
        for (std::int32_t key = 0; key < MemberHookTable::kKeyCount; ++key)
            memberHooks_->Run(key);
    // The map window learns which map it shows.
    if (MapGraphics::HasInstance())
        if (const FieldEntity* map = GetCurrentMap()) {
            MapGraphics& graphics = *MapGraphics::Instance();
            graphics.SetMapState(map->GetId(), GetMapWidth(), GetMapHeight(), 0);
            graphics.SetMapStateFromMap({IsRunBlocked(), GetMapWidth(), GetMapHeight()}, map->GetId(),
                                        map->GetRecord());
            if (IFieldMapInfo* shown = graphics.GetFieldMapInfo())
                graphics.ShowMapFor(*shown);
            // The minimap follows the player on the entered map.
            if (FieldActor* player = GetPlayer())
                graphics.SetPlayerTracker(this, areaState_.get(), player);
            // Built last, after the map state and the player tracker have been handed to the map
            // window.
            graphics.BuildMarkers(nullptr);
        }
    return 0;
}

// Drops what belongs to the old map before another one is loaded. A map builder is a precondition:
// without one the call throws instead of going on with the old map still held.
void FieldMapController::ResetForLoad() {
    if (PerspectiveFieldCamera* camera = GetPerspectiveCamera())
        camera->Reset();
    if (areaState_ != nullptr)
        areaState_->ResetAll();
    mapState_ = nullptr;
    if (builder_ == nullptr)
        throw eng::NullReferenceException("FieldMapController: a load is applied only with a map builder");
    builder_->ReleaseCurrentMap(false);
    // 0 stands for no map, the same value UpdateAreaEntry passes to the area state when no map is
    // current.
    currentMapKey_ = 0;
    mapKeySet_.clear();
}

// The result is true even without a builder, so it does not tell whether a mode was set.
bool FieldMapController::SetBuilderMode(std::int32_t mode) {
    if (builder_ != nullptr)
        builder_->SetMode(mode);
    return true;
}

// --- entering an area ---

void FieldMapController::EnterArea(std::int32_t id, bool applyMarkers, bool immediate, std::int32_t mode) {
    // Every change of area passes through here. SwitchArea makes the change, EnterAreaView sets
    // camera and movement, the rules and the area state are told, and only then do visibility,
    // cell flags and the listener follow.
    if (areaState_ == nullptr)
        return;
    // A negative id means the current area once more. On foot that ends here, while aboard a
    // transport the whole entry runs again with an unchanged id, so the camera script for an area
    // change stays silent.
    if (id < 0) {
        id = areaState_->GetCurrentId();
        // On foot the talk targets follow the area, and nothing else changes.
        if (areaState_->IsWalking()) {
            if (directionMover_ != nullptr)
                directionMover_->SetArea(id);
            return;
        }
    }
    if (directionMover_ != nullptr)
        directionMover_->SetArea(id);
    // Read before SwitchArea, since afterwards the current entry is already the new one. Without
    // an entry the previous area counts as 1.
    const TransportEntry* before = areaState_->GetCurrentEntry();
    const std::int32_t previousId = before != nullptr ? before->id : 1;
    // The object of the area entered goes out of sight when the area changes.
    if (FieldActor* object = GetAreaObject(id); eng::Alive(object) && id != areaState_->GetCurrentId())
        object->FadeOut(0.0f);
    // SwitchArea answers with the kind of the area entered, and 0 is a refusal. The return then
    // comes before the panel, the view, the rules and the listener are touched.
    const std::int32_t kind = SwitchArea(id);
    if (kind == 0) {
        eng::Debug::Log(fmt::format("FieldMapController: the area {} cannot be entered", id));
        return;
    }
    if (const TransportEntry* entry = areaState_->GetCurrentEntry())
        SetScrollForGraphic(entry->graphicId);
    // Read once, so that the panel and the area rules judge the same zone even if something moves
    // the player in between.
    const std::int32_t zone = GetPlayerZone();
    ShowAreaPanelFor(id, zone);
    FieldActor* player = player_.get();
    if (player != nullptr)
        player->SetAreaKind(kind, !areaState_->IsWalking());
    EnterAreaView(id, kind, immediate, mode);
    const AreaRules& rules = ServiceHub::Instance().GetSideHook<AreaRules>();
    rules.OnAreaChanged(previousId, id, immediate, zone);
    // The refresh is handed over as a callback instead of being called here, which leaves its
    // moment to the area state. It captures this controller, so the controller must outlive the
    // pending call.
    areaState_->OnEntered([this] { RefreshAreaActions(); }, player);
    if (applyMarkers) {
        areaState_->RefreshObjects(id);
        ApplyAreaVisibility(id);
    }
    ApplyAreaCellFlags();
    StoreAreaObjects();
    // The listener gets a null grid when there is no map or when the map's tile grid is not an
    // EncounterMap, and it has to cope with that.
    if (areaListener) {
        const FieldEntity* map = GetCurrentMap();
        areaListener(id, map != nullptr ? dynamic_cast<const EncounterMap*>(map->tileGrid.get()) : nullptr);
    }
    if (!immediate)
        PlayMapSound(false);
    // The area change's camera script, where the event side registered one (none is the usual case, which
    // is not worth the script's warning).
    if (previousId != id && cameraScript_ != nullptr && cameraScript_->Has(kAreaChangeCameraScript))
        cameraScript_->Run(kAreaChangeCameraScript);
}

// The first matching branch wins: a tilted kind, then start mode 1 on an area the rules call
// tilted, then the graphic action kind, then everything else. An area of the graphic action kind
// entered with mode 1 can therefore end in the second branch, where its graphic is not set.
void FieldMapController::EnterAreaView(std::int32_t id, std::int32_t kind, bool immediate,
                                       std::int32_t mode) {
    PerspectiveFieldCamera* camera = GetPerspectiveCamera();
    FieldActor* player = player_.get();
    const AreaRules& rules = ServiceHub::Instance().GetSideHook<AreaRules>();
    // The tilted view of the area: the camera takes the area, blends (or goes at once) and the view turns.
    const auto enterTilted = [&](bool atOnce) {
        // The camera has to know the area and the player before the transition begins. The view
        // still turns when there is no tilted camera.
        if (camera != nullptr) {
            camera->SetArea(areaState_.get(), player);
            camera->BeginTransition(atOnce, 1.0f);
        }
        EnterPerspective();
    };
    // On foot or aboard on the flat view: the area state takes the player, who moves as the area sets.
    const auto attachPlayer = [&](std::int32_t movementKind) {
        areaState_->AttachPlayer(player);
        if (player != nullptr)
            player->SetUpAreaMovement(movementKind, AreaSettingValue(id));
    };
    if (IsPerspectiveKind(kind)) {
        // Only this branch honours the caller's immediate flag; the other tilted entries below go
        // at once in every case.
        enterTilted(immediate);
        if (camera != nullptr) {
            float low = 0.0f;
            float high = 0.0f;
            ServiceHub::Instance().Exposed<FieldViewRules>().GetAltitudeRange(low, high);
            camera->SetTiltRange(low, high);
        }
    } else if (mode == 1 && rules.IsPerspectiveArea(id)) {
        // Tilted by rule rather than by kind: the altitude range is pinned to 0 at both ends, so
        // no range is taken from the view rules.
        enterTilted(true);
        if (camera != nullptr)
            camera->SetTiltRange(0.0f, 0.0f);
    } else if (kind == kGraphicActionKind) {
        // The graphic is set before the map decides between flat and tilted, because both outcomes
        // show it.
        SetObjectGraphicForAction(currentMapKey_, id);
        if (!rules.IsPerspectiveMap(currentMapKey_)) {
            attachPlayer(kGraphicActionKind);
            if (MapGraphics::HasInstance())
                MapGraphics::Instance()->ShowAreaInfo(id);
        } else {
            enterTilted(true);
            if (MapGraphics::HasInstance())
                MapGraphics::Instance()->ShowPanelText(FieldConstants::kTiltedAreaPanelText,
                                                       FieldConstants::kTiltedAreaPanelArgument);
        }
    } else {
        attachPlayer(kind);
        // Asked after the player has been attached. On foot the camera lets go of the area it was
        // given by an earlier tilted entry.
        if (areaState_->IsWalking() && camera != nullptr)
            camera->ClearArea();
    }
}

// The first setting for the area wins. No shared context and no matching setting both give an
// empty value, which the movement set-up can tell apart from a setting of 0.
std::optional<float> FieldMapController::AreaSettingValue(std::int32_t id) {
    const RunContext* context = SharedContext::GetCurrent();
    if (context == nullptr)
        return std::nullopt;
    for (const RunContext::AreaSetting& setting : context->areaSettings)
        if (setting.areaId == id)
            return setting.value;
    return std::nullopt;
}

// Every test must pass: player, map and area state exist, no other area's object stands on the
// player, no marker or solid object holds the tile, and the zone is one the area can be used on.
bool FieldMapController::IsCellAllowedForArea(std::int32_t id) const {
    if (player_ == nullptr || GetCurrentMap() == nullptr || areaState_ == nullptr)
        return false;
    // The placed object of another area of this map (a parked ship, say) already stands on the player.
    if (IsOtherObjectAtPlayer(id))
        return false;
    const eng::Vector3 tile = GetPlayerTile();
    if (IsMarkerAtTile(areaState_->GetCurrentId(), {tile.x, tile.y}))
        return false;
    // GetPlayerZone gives 0 when the map has no encounter grid, so no area is allowed on such a
    // map. With zone 1 or higher the area state has the last word.
    const std::int32_t zone = GetPlayerZone();
    if (zone < 1)
        return false;
    return areaState_->CanUseOn(id, zone);
}

// The position is wrapped into the loop rectangle before it becomes a tile, so that on a looping
// map the tile matches the map's own cells. Without a player a default vector comes back, which
// looks like a real tile; the callers here check for the player first.
eng::Vector3 FieldMapController::GetPlayerTile() const {
    FieldActor* player = player_.get();
    if (player == nullptr)
        return {};
    const eng::Vector3 at = player->transform()->position();
    const eng::Vector2 wrapped = LoopMapUtil::WrappedPosition(GetLoopRect(), {at.x, at.y});
    return WorldToTile({wrapped.x, wrapped.y, 0.0f});
}

// 0 covers three cases alike: no map, a tile grid that is not an EncounterMap, and no player.
// Otherwise it is the value of the cell under the player's wrapped tile.
std::int32_t FieldMapController::GetPlayerZone() const {
    FieldEntity* map = GetCurrentMap();
    const auto* encounters =
        map != nullptr ? dynamic_cast<const EncounterMap*>(map->tileGrid.get()) : nullptr;
    if (encounters == nullptr || player_ == nullptr)
        return 0;
    const eng::Vector3 tile = GetPlayerTile();
    return encounters->GetCellValue({tile.x, tile.y});
}

bool FieldMapController::IsCellAllowedForCurrentArea() const {
    return areaState_ != nullptr && IsCellAllowedForArea(areaState_->GetCurrentId());
}

// Markers are searched first, then placed objects, and the first hit ends the search. Coordinates
// are compared exactly, so the tile passed in must come from WorldToTile as well; a raw world
// position would hardly ever match. Height plays no part.
bool FieldMapController::IsMarkerAtTile(std::int32_t id, const eng::Vector2& tile) const {
    for (const eng::Ref<FieldMapMarker>& marker : mapMarkers_) {
        if (marker == nullptr || !marker->Occupies() || !marker->AcceptsArea(id))
            continue;
        const eng::Vector3 at = WorldToTile(marker->transform()->position());
        if (at.x == tile.x && at.y == tile.y)
            return true;
    }
    for (const eng::Ref<eng::Component>& object : mapObjects_) {
        if (!object)
            continue;
        const FieldObjectData* data = MapDataOf(*object);
        // A solid placed object blocks its tile in the areas of its list (every area without one).
        if (data == nullptr || !data->isEnabled || !data->AcceptsId(id))
            continue;
        const eng::Vector3 at = WorldToTile(object->transform()->position());
        if (at.x == tile.x && at.y == tile.y)
            return true;
    }
    return false;
}

// Markers take part only when flagged as shown by area, and objects only when they carry an id
// list. The rest keep whatever active state they have, so this can run again on each area change.
void FieldMapController::ApplyAreaVisibility(std::int32_t id) {
    for (std::size_t i = 0; i < mapMarkers_.size(); ++i) {
        FieldMapMarker* marker = mapMarkers_[i].get();
        if (marker == nullptr || !marker->showByArea)
            continue;
        marker->gameObject()->SetActive(marker->AcceptsArea(id));
    }
    for (std::size_t i = 0; i < mapObjects_.size(); ++i) {
        eng::Component* object = mapObjects_[i].get();
        if (object == nullptr)
            continue;
        const FieldObjectData* data = MapDataOf(*object);
        auto* actor = object->gameObject()->GetComponent<FieldActor>();
        // Only objects bound to areas (those with an area list) are shown by area.
        if (data == nullptr || actor == nullptr || !data->idList.has_value())
            continue;
        // The object's own state is put back before it is remembered again. Without this step, an
        // object hidden in area 2 would have that hidden state stored as its own on the change to
        // area 3, and its real state would be lost.
        actor->RestoreActive(kAreaVisibilityBit, true);
        const bool admitted = data->AcceptsId(id);
        actor->RememberActive(kAreaVisibilityBit);
        actor->gameObject()->SetActive(admitted);
    }
}

void FieldMapController::SnapPlayerToTile() {
    FieldActor* player = player_.get();
    if (player == nullptr)
        return;
    // Kind 0 stands in when there is no area state. The path is cleared before the position is
    // set, so that a remaining path does not carry the player off the snapped tile.
    const std::int32_t kind = areaState_ != nullptr ? areaState_->GetKind(areaState_->GetCurrentId()) : 0;
    if (FieldConstants::Contains(FieldConstants::SnappingKinds(), kind))
        player->ClearPath(true);
    const eng::Vector3 at = player->transform()->position();
    // Going to the tile and back gives the tile's centre. The original z is kept, so only the
    // place on the map changes and not the depth.
    const eng::Vector3 centre = TileToWorld(WorldToTile(at));
    const eng::Vector3 target{centre.x, centre.y, at.z};
    player->transform()->set_position(target);
    // The party's leader actor and the separate leader object are put on the same point as the
    // player, so that the three do not drift apart. A slot of -1 or one past the end of the party
    // leaves the first of them alone.
    const std::int32_t slot = GetLeaderSlot();
    if (slot >= 0 && slot < static_cast<std::int32_t>(partyActors_.size()))
        if (FieldActor* leader = partyActors_[static_cast<std::size_t>(slot)].get())
            leader->transform()->set_position(target);
    if (leaderObject_)
        leaderObject_->transform()->set_position(target);
    // The event host's mover takes the player to the tile's centre as its move 1 (the same place: it
    // settles the mover's state on the snapped tile).
    if (host_ != nullptr)
        host_->MoveActor(1, player, target);
}

void FieldMapController::StopPlayer() {
    FieldActor* player = player_.get();
    if (player == nullptr)
        return;
    // A facing of zero in both x and y leaves the path as it is.
    const eng::Vector3 facing = player->GetFacing();
    if (facing.x != 0.0f || facing.y != 0.0f)
        player->ClearPath(true);
}

// --- area actions ---

void FieldMapController::RunAreaEvent(std::int32_t eventId) {
    // The id is only a key: the event is started by the text in column 0 of its row. Absent master
    // data ends in the same warning as an absent row.
    const Table3Record* row =
        MasterData::HasInstance() ? MasterData::Instance()->Get<Table3Record>(eventId) : nullptr;
    if (row == nullptr) {
        eng::Debug::LogWarning(
            fmt::format("FieldMapController: the area action's event {} has no row", eventId));
        return;
    }
    if (host_ != nullptr)
        host_->StartEvent(row->GetString(0), std::nullopt);
}

void FieldMapController::BoardTransport(std::int32_t id, FieldActor& actor, const eng::Vector3& position) {
    if (areaState_ == nullptr)
        return;
    EnterArea(id, true, false, 0);
    // EnterArea reports no result, so a refusal shows only in the current id not being the one
    // asked for. An actor in the middle of a step is not given a second move.
    if (areaState_->GetCurrentId() != id || actor.IsStepping())
        return;
    // The parked transport stood in the way: the party steps onto its place past every collision.
    eng::Vector3 target = position;
    // The earlier setting is kept and put back, so an actor that already ignored collisions still
    // does so afterwards.
    const bool collides = actor.GetCollisionEnabled();
    actor.SetCollisionEnabled(false);
    actor.MoveTo(target, 0, FieldActor::GetDefaultMotionName(), false, std::nullopt, 0.0f);
    actor.SetCollisionEnabled(collides);
}

bool FieldMapController::IsAreaChoiceOpen() const {
    // The first active handler in the list decides. If it is of another type the answer is false,
    // even when a paired handler further on is active too.
    for (const eng::Ref<FieldControlHandler>& handler : controlHandlers_)
        if (handler && handler->IsActive())
            return dynamic_cast<PairedObjectHandler*>(handler.get()) != nullptr;
    return false;
}

// True means the input was used. A touched object goes before the actions of the area, and those
// are offered only while the player stands still.
bool FieldMapController::TryInteract() {
    FieldActor* player = player_.get();
    if (player == nullptr || player->IsMoving())
        return false;
    if (stepController_ != nullptr)
        if (eng::Component* touched = stepController_->GetTouchedObject()) {
            // The input counts as used even without an event host, so it does not fall through to
            // the area's actions.
            if (host_ != nullptr)
                host_->StartObjectInteraction(touched->gameObject()->GetComponent<FieldActor>());
            return true;
        }
    // Without a current area there is nothing to offer (a null access in the per-frame path otherwise).
    const TransportEntry* area = areaState_ != nullptr ? areaState_->GetCurrentEntry() : nullptr;
    if (area == nullptr)
        return false;
    // The area's actions are open only while the forced target set by RefreshAreaActions is also
    // the one the tracker currently picks. If another target is nearer to hand, this input is not
    // for the area.
    if (directionMover_ == nullptr || directionMover_->GetForcedTarget() == nullptr ||
        directionMover_->GetForcedTarget() != directionMover_->GetTarget())
        return false;
    // Keeps a second input from opening the choice again on top of the one already shown.
    if (IsAreaChoiceOpen())
        return false;
    const Table50Record* row =
        MasterData::HasInstance() ? MasterData::Instance()->Get<Table50Record>(area->id) : nullptr;
    if (row == nullptr)
        return false;
    auto [first, second] = FieldEventUtil::BuildRecordActions(
        *row, [this] { TryStopHere(); }, [this](std::int32_t value) { RunAreaEvent(value); },
        IsSpecialAreaRow(*area));
    if (first == nullptr && second == nullptr)
        return false;
    // With a single action there is nothing to choose, so it runs at once. The test above makes
    // sure that at least one of the two is set.
    if (first == nullptr || second == nullptr) {
        (first != nullptr ? first : second)();
        return true;
    }
    // Both: the paired handler takes the input until the player picks one (done: walking again) or cancels
    // (the area panel shown again).
    EnableAuxComponent(kPairedHandlerSlot);
    if (MapGraphics::HasInstance())
        MapGraphics::Instance()->HideAreaPanel();
    // Both actions are moved into the handler and must not be used here afterwards. If the slot
    // holds another type of handler, no callbacks are set.
    if (auto* paired = dynamic_cast<PairedObjectHandler*>(GetControlHandler(kPairedHandlerSlot)))
        paired->SetCallbacks(
            std::move(first), std::move(second), [this] { SwitchControlHandler(false); },
            [this] { RefreshAreaActions(); });
    return true;
}

void FieldMapController::RunPendingHandle() {
    if (!pendingHandle_)
        return;
    // The member is emptied before the call, so a handle that stores a new pending one while
    // running does not have it wiped afterwards, and it cannot be run twice. A moved-from function
    // has no defined content, hence the explicit null.
    const std::function<void()> handle = std::move(pendingHandle_);
    pendingHandle_ = nullptr;
    handle();
}

// Rebuilds what the current area offers: the forced talk target, the area panel and the tilted
// view's highlight. The pending handle runs on both ways out, so work waiting for the refresh is
// not left behind when there is no area.
void FieldMapController::RefreshAreaActions() {
    const TransportEntry* area = areaState_ != nullptr ? areaState_->GetCurrentEntry() : nullptr;
    if (area == nullptr || directionMover_ == nullptr) {
        RunPendingHandle();
        return;
    }
    FieldActor* object = area->actor.get();
    const Table50Record* row =
        MasterData::HasInstance() ? MasterData::Instance()->Get<Table50Record>(area->id) : nullptr;
    std::function<void()> first;
    std::function<void()> second;
    if (row != nullptr)
        std::tie(first, second) = FieldEventUtil::BuildRecordActions(
            *row, [this] { TryStopHere(); }, [this](std::int32_t value) { RunAreaEvent(value); },
            IsSpecialAreaRow(*area));
    if (object != nullptr) {
        // Only a first action alone gives 2; a second action gives 3, with or without a first, and
        // so does having none.
        const std::int32_t kind = second != nullptr ? 3 : (first != nullptr ? 2 : 3);
        // A waiting request is taken out and put back in a form that fits the new offer, except
        // that 5 is kept. A waiting 1 with only a first action becomes 2, while a waiting 5 stays
        // 5. With none waiting, none is made.
        std::int32_t pending = 0;
        if (areaState_->TryTakePendingRequest(pending))
            areaState_->SetPendingRequest(pending == 5 ? 5 : kind);
        // When both exist, the second is the one bound to the talk target. The callback below
        // holds its own copy, since these locals are gone by the time it is used.
        const std::function<void()> action = second != nullptr ? second : first;
        if (!IsFullHudKind(area->kind))
            if (auto target = FieldObjectTalkTarget::Wrap(object))
                directionMover_->SetForcedTarget(target, kind,
                                                 action != nullptr ? TalkTargetTracker::Callback([action] {
                                                     action();
                                                     return true;
                                                 })
                                                                   : TalkTargetTracker::Callback(),
                                                 area->kind);
    }
    // The area panel shows while the player may stop here (unless the area rules keep it off); the tilted
    // view highlights the same answer.
    const bool allowed = IsCellAllowedForCurrentArea();
    const AreaRules& rules = ServiceHub::Instance().GetSideHook<AreaRules>();
    // The rules can only keep the panel off: where the player may not stop, it stays hidden
    // whatever they say.
    if (MapGraphics::HasInstance())
        MapGraphics::Instance()->ShowAreaPanel(allowed && !rules.SuppressesAreaPanel(area->id));
    if (IsPerspectiveKind(area->kind) && CameraManager::HasInstance())
        if (PerspectiveFieldCamera* camera = CameraManager::Instance()->GetPerspectiveCamera())
            camera->SetHighlight(allowed);
    RunPendingHandle();
    // Whatever the area holds, the step controller tells what the player now stands on.
    if (stepController_ != nullptr)
        stepController_->NotifyTouchedObject();
}

// Writes the saved state of one object first and then brings the area state and the minimap into
// line with it. Only the first saved record with this id is changed; when there is none, the
// current map and the tracking are still updated.
void FieldMapController::UpdateAreaEntry(std::int32_t entryId, bool apply, std::int32_t value,
                                         std::optional<eng::Vector2> position,
                                         std::optional<std::int32_t> layer,
                                         std::optional<std::int32_t> facing) {
    UserDataManager& user = UserDataManager::Instance();
    for (const std::shared_ptr<FieldObjectState>& entry : user.FieldObjects()) {
        if (entry == nullptr || entry->GetRecordId() != entryId)
            continue;
        entry->SetStateFlag(apply);
        entry->SetMapValue(value);
        // Starts from the saved position, so whatever is not passed in stays. A position replaces
        // x and y only, and z comes from the layer.
        eng::Vector3 at = entry->GetPosition();
        if (position.has_value())
            at = {position->x, position->y, at.z};
        // Layers up to 8 are ignored: layer 8 leaves the saved z alone, while layer 9 replaces it
        // with that layer's base order.
        if (layer.has_value() && *layer > 8)
            at.z = static_cast<float>(SortingLayerUtil::LayerToBaseOrder(*layer));
        entry->SetPosition(at);
        if (facing.has_value())
            entry->SetFacing(*facing);
        if (apply) {
            entry->SetStamp(eng::DateTime::Now().ticks());
            const TransportEntry* area = areaState_ != nullptr ? areaState_->Find(entryId) : nullptr;
            if (area != nullptr)
                RestackAreaObject(*area);
            // The graphic goes by the map value just saved for the entry, which need not be the
            // map now shown.
            if (area != nullptr && area->kind == kGraphicActionKind)
                SetObjectGraphicForAction(value, entryId);
        }
        // This has to follow the changes above, because the area state reads them from the saved
        // entry itself.
        if (areaState_ != nullptr)
            areaState_->RestoreState(transportView_.get(), *entry, false, false);
        break;
    }
    const std::int32_t mapKey = GetCurrentMap() != nullptr ? currentMapKey_ : 0;
    if (areaState_ != nullptr)
        areaState_->SetCurrentMap(mapKey);
    // An applied entry is followed on the minimap on its map once the area state has it; any other entry is
    // followed no more.
    if (apply) {
        // The id and the map key are captured by value, as the callback may run after this method
        // has returned.
        if (areaState_ != nullptr)
            areaState_->OnEntered(
                [this, entryId, mapKey] {
                    if (MapGraphics::HasInstance())
                        MapGraphics::Instance()->BindTracked(this, entryId, mapKey);
                },
                nullptr);
    } else if (MapGraphics::HasInstance()) {
        MapGraphics::Instance()->ResetTracked(entryId);
    }
}

// Moves the area's object up in the talk tracker, then gives the area state the tracker's objects
// again. Nothing happens without a tracker or an area state, or when the object cannot be wrapped
// as a talk target.
void FieldMapController::RestackAreaObject(const TransportEntry& area) {
    if (directionMover_ == nullptr || areaState_ == nullptr)
        return;
    // Only an area object the talk tracker can take (a map object with its actor and marker) is handed on:
    // the tracker's own entry for it when it lists one.
    auto target = FieldObjectTalkTarget::Wrap(area.actor.get());
    if (target == nullptr)
        return;
    TalkTargetActorPtr listed = target;
    // Two wrappers can stand for one actor, so the actors are compared and not the wrappers. If
    // the tracker lists none for this actor, the fresh wrapper is promoted instead.
    for (const TalkTargetActorPtr& actor : directionMover_->GetActors()) {
        const auto* wrapped = dynamic_cast<const FieldObjectTalkTarget*>(actor.get());
        if (wrapped != nullptr && wrapped->GetActor() == target->GetActor()) {
            listed = actor;
            break;
        }
    }
    // Without a current area the id falls back to 1, as EnterArea does for the previous area.
    const std::int32_t current = areaState_->GetCurrentId();
    directionMover_->PromoteActor(listed, current > 0 ? current : 1);
    // Collected after the promotion, so the list reflects the tracker's new order. Targets of any
    // other type are left out.
    std::vector<IFieldObject*> objects;
    for (const TalkTargetActorPtr& actor : directionMover_->GetActors())
        if (const auto* wrapped = dynamic_cast<const FieldObjectTalkTarget*>(actor.get()))
            objects.push_back(wrapped->GetObject());
    areaState_->RefreshAreaObject(std::move(objects), UserDataManager::Instance().GetFieldObjectStates());
}

// Saves the given map value for the area the player is in. Kind 1 is never written, nor is an area
// that is neither listed nor of a full HUD kind. Position, layer and facing are not passed, so the
// saved ones remain.
void FieldMapController::RefreshCurrentAreaEntry(std::int32_t value) {
    const TransportEntry* area = areaState_ != nullptr ? areaState_->GetCurrentEntry() : nullptr;
    if (area == nullptr || area->kind == 1)
        return;
    if (IsAreaListed(area->id) || IsFullHudKind(area->kind))
        UpdateAreaEntry(area->id, true, value);
}

// The same two conditions lead EnterAreaView into the tilted form of the graphic action kind, so
// the actions built for the area match the view it is shown in.
bool FieldMapController::IsSpecialAreaRow(const TransportEntry& area) const {
    return area.kind == kGraphicActionKind &&
           ServiceHub::Instance().GetSideHook<AreaRules>().IsPerspectiveMap(currentMapKey_);
}

void FieldMapController::ShowAreaPanelFor(std::int32_t id, std::int32_t zone) {
    if (!MapGraphics::HasInstance() || areaState_ == nullptr)
        return;
    MapGraphics& graphics = *MapGraphics::Instance();
    if (IsFullHudKind(areaState_->GetKind(id)))
        graphics.HideAreaPanel();
    else
        graphics.ShowAreaPanel(true);
    // Independent of the panel above: the area's info also appears when the rules do not accept
    // the zone the player stands in.
    if (!ServiceHub::Instance().GetSideHook<AreaRules>().AcceptsZone(id, zone))
        graphics.ShowAreaInfo(id);
}

// The steps go from the special to the general: the rules may take the stop over, then a map
// trigger may, then the area's kind decides. True means the stop was dealt with, which need not
// mean that the player now stands on a snapped tile.
bool FieldMapController::TryStopHere() {
    const AreaRules& rules = ServiceHub::Instance().GetSideHook<AreaRules>();
    if (rules.TryHandleStop([this] { RefreshAreaActions(); }))
        return true;
    if (TryAreaTrigger())
        return true;
    if (areaState_ == nullptr)
        return false;
    const std::int32_t id = areaState_->GetCurrentId();
    const std::int32_t kind = areaState_->GetKind(id);
    if (IsPerspectiveKind(kind)) {
        // Refused while the tilted view is still moving; once it stands, the player stops and the view
        // zooms by whether the player may stop here.
        PerspectiveFieldCamera* camera =
            CameraManager::HasInstance() ? CameraManager::Instance()->GetPerspectiveCamera() : nullptr;
        if (camera == nullptr || !camera->IsSettled())
            return false;
        StopPlayer();
        // A spot where the player may not stop still gives true, because the zoom itself is the
        // answer to the input.
        camera->BeginZoomChange(IsCellAllowedForArea(id), 1.0f);
        return true;
    }
    if (kind == kWalkToPointKind) {
        // The walk to the player's tile: the first form, or on a tilted map (where the player may stop
        // here) the second.
        const std::int32_t value = rules.GetStopValue(currentMapKey_);
        const bool tilted = rules.IsPerspectiveMap(currentMapKey_);
        if (tilted && !IsCellAllowedForArea(id))
            return false;
        if (host_ != nullptr && player_) {
            const eng::Vector3 at = player_->transform()->position();
            const eng::Vector3 tile = WorldToTile(at);
            const eng::Vector3 point{tile.x, tile.y, at.z};
            if (tilted)
                host_->MoveToPointSecond(value, point, id, player_.get(), areaEffectDriver_.get());
            else
                host_->MoveToPoint(value, point, id, player_.get(), areaEffectDriver_.get());
        }
        return true;
    }
    // The general case: a refused cell leaves the player untouched, and an allowed one ends with
    // the player on the centre of the tile.
    if (!IsCellAllowedForArea(id))
        return false;
    if (FieldConstants::Contains(FieldConstants::SnappingKinds(), kind))
        StopPlayer();
    SnapPlayerToTile();
    return true;
}

// Needs a map state record of kind 8, a cell allowed for the record's own area, and a value of at
// least 1 in column 11 of that area's row. A column value of 0 gives false and the normal stop
// goes on, while 4 starts the move with the object and passes 4 along.
bool FieldMapController::TryAreaTrigger() {
    const MapStateRecord* record = GetMapStateRecord();
    if (record == nullptr || record->kind != 8 || !IsCellAllowedForArea(record->id))
        return false;
    const Table50Record* row =
        MasterData::HasInstance() ? MasterData::Instance()->Get<Table50Record>(record->id) : nullptr;
    if (row == nullptr || row->GetInt(11) < 1)
        return false;
    if (host_ != nullptr)
        host_->MoveWithObject(record->object.get(), row->GetInt(11));
    return true;
}

// Without a script id the camera goes back to the player. With an id it takes what FindActor
// returns for it.
void FieldMapController::SetCameraTarget(std::optional<std::int32_t> scriptId) {
    FieldActor* target = scriptId.has_value() ? FindActor(*scriptId) : player_.get();
    if (!cameraFollow_)
        return;
    // Must be read before SetTarget replaces it, since the leader object may need the old target's
    // placement below.
    eng::Component* previous = cameraFollow_->target.get();
    cameraFollow_->SetTarget(target);
    // The leader object takes over the placement of the target before it, or of the player if
    // there was none, so that the view continues from there. A previous target that is not a
    // FieldActor is not copied from.
    if (target != nullptr && target == leaderObject_.get()) {
        if (previous == nullptr)
            previous = player_.get();
        if (auto* from = dynamic_cast<FieldActor*>(previous))
            target->CopyPlacementFrom(*from);
    }
    // Called last, so that the follow starts from the current scroll position with the new target
    // and its placement already set.
    cameraFollow_->Follow(eng::Vector3{scrollPosition_.x, scrollPosition_.y, 0.0f});
}

}  // namespace game
