// Map entry: how a built map becomes the field (the group history and script scopes, captions, views,
// cameras, camera rig, objects and movement) and where the player stands on it.

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/core/log/Log.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/AreaAnimationMap.h"
#include "game/field/map/EntranceObjects.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapSwitchKinds.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/FieldMoveContext.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapRecordIdLists.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/movement/TalkTargetTracker.h"
#include "game/field/render/AnimatedMapObject.h"
#include "game/field/render/FieldRegisteredObjects.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/MapHistoryStack.h"
#include "game/field/render/MapObjectActor.h"
#include "game/field/view/CameraScript.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldObjectTalkTarget.h"
#include "game/field/view/MapCameraRig.h"
#include "game/field/view/MapViewLayer.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/GroupMember.h"
#include "game/system/input/ObjectGroupRegistry.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

// The object kind of the map's area objects.
constexpr std::int32_t kAreaObjectKind = 29;
// The camera script an arrival through an entrance runs.
constexpr std::int32_t kArrivalCameraScript = 0;

void SetVisible(FieldActor* actor, bool visible) {
    if (actor != nullptr)
        actor->gameObject()->SetActive(visible);
}

}  // namespace

void FieldMapController::RegisterObject(eng::Component* object) {
    if (object == nullptr)
        return;
    if (auto* member = object->gameObject()->GetComponent<GroupMember>())
        ObjectGroupRegistry::Instance().Register(member);
}

bool FieldMapController::ShowMapHud() {
    if (MapGraphics::HasInstance() && MapGraphics::Instance())
        MapGraphics::Instance()->SetVisible(IsMapFlagSet());
    return true;
}

bool FieldMapController::ShowParkedVehicle() {
    FieldActor* vehicle = vehicle_.get();
    const auto& ride = FieldLocationState::Instance().ride;
    if (vehicle == nullptr || !ride.has_value() || ride->rideId <= 0) {
        SetVisible(vehicle, false);
        return false;
    }
    SetVisible(vehicle, true);
    // A parked ride is drawn as a 16 x 16 object of kind 6 with the ride's graphic.
    MapObjectDef record(0);
    record.type = 6;
    record.width = 16;
    record.height = 16;
    record.kindMasterId = ride->rideId;
    vehicle->SetEntityData(FieldObjectData::Create<FieldObjectData>(record));
    RefreshVehicleGraphic();
    RegisterObject(vehicle);
    return true;
}

void FieldMapController::SelectIdList(const std::vector<std::int32_t>* list) {
    if (list == nullptr && mapIdLists_ != nullptr) {
        const bool kindOne = mapState_ != nullptr && mapState_->kind == 1;
        if (!kindOne)
            list = &mapIdLists_->GetListC();
        else if (FieldMoveContext::Instance().HasBoardedType9())
            list = &mapIdLists_->GetListB();
        else
            list = &mapIdLists_->GetListA();
    }
    UserDataManager::Instance().SetActiveIdList(list != nullptr ? *list : std::vector<std::int32_t>());
}

void FieldMapController::RefreshIdLists() {
    if (mapIdLists_ != nullptr)
        mapIdLists_->ApplyExtraIds();
    SelectIdList(nullptr);
}

bool FieldMapController::EnterMap() {
    PrepareMapEntry();
    SetUpMap();
    WireObjectKinds(mapObjects_);
    WireLayerGates();
    WireObjectInteractions();
    CollectMapTriggers();
    if (const FieldEntity* map = GetCurrentMap())
        PlaceMapActors(map->GetId());
    const std::vector<eng::Ref<eng::Component>> fieldActors = GetRegisteredFieldActors();
    ApplyActorParameter(&fieldActors);
    FinishObjectSetUp();
    FinishMapEntry();
    // A party the graphics cannot show (a member without a character or a graphic row) keeps the map
    // entered: the refresh stops with one error line naming what is missing.
    try {
        RefreshGraphics(false);
    } catch (const eng::InvalidOperationException& error) {
        eng::Debug::LogError(error.what());
    }
    // Every actor of the map takes its floor layer's slot once its renderers exist (and again whenever it
    // changes layer).
    for (const eng::Ref<eng::Component>& actor : GetRegisteredFieldActors())
        ApplyLayerMaterials(actor.get());
    // The map's own actors that are no group members (the switch kinds: switches, boxes, areas) draw on the
    // floor layers as well.
    for (const eng::Ref<eng::Component>& object : mapObjects_) {
        auto* actor = object ? object->gameObject()->GetComponent<FieldActor>() : nullptr;
        if (actor != nullptr && actor->gameObject()->GetComponent<FieldObjectMember>() == nullptr)
            ApplyLayerMaterials(actor);
    }
    ApplyLayerMaterials(player_.get());
    PlayMapSound(false);
    return true;
}

void FieldMapController::PrepareMapEntry() {
    const FieldEntity* map = GetCurrentMap();
    if (map != nullptr) {
        const std::int32_t group = map->GetLinkedId();
        const std::int32_t mapId = map->GetId();
        if (currentMapKey_ == group) {
            ScriptVariables::Instance().EnterMap(mapId);
        } else {
            // The history holds each group once, most recent first, never the current one.
            mapKeySet_.erase(std::remove(mapKeySet_.begin(), mapKeySet_.end(), currentMapKey_),
                             mapKeySet_.end());
            mapKeySet_.insert(mapKeySet_.begin(), currentMapKey_);
            mapKeySet_.erase(std::remove(mapKeySet_.begin(), mapKeySet_.end(), group), mapKeySet_.end());
            if (currentMapKey_ > 0)
                ScriptVariables::Instance().EnterMapGroup(mapId);
            currentMapKey_ = group;
        }
    }
    if (mapIdLists_ != nullptr) {
        mapIdLists_->Refresh(map != nullptr ? map->GetId() : 0);
        SelectIdList(nullptr);
    }
    if (SoundManager::HasInstance() && SoundManager::Instance())
        SoundManager::Instance()->SetEffectPreset(map != nullptr ? map->GetInt3() : 0);
}

void FieldMapController::EnableCameraPairs(const FieldEntity& map) {
    if (!CameraManager::HasInstance() || !CameraManager::Instance())
        return;
    const CameraManager& cameras = *CameraManager::Instance();
    const TileMapDocument* data = map.GetMapView() != nullptr ? map.GetMapView()->GetMapData() : nullptr;
    for (std::int32_t j = 0; j < 2; ++j) {
        const std::string name = SortingLayerUtil::LayerToName(11 + j);
        const bool present = data != nullptr && data->FindLayer(name) != nullptr;
        for (const bool variant : {false, true}) {
            eng::Camera* camera = cameras.GetPairedCamera(j, variant).get();
            if (camera == nullptr)
                continue;
            if (present) {
                camera->set_enabled(true);
            } else if (camera->enabled()) {
                if (eng::RenderTexture* texture = camera->targetTexture()) {
                    texture->FillColor(eng::Color::clear());
                    texture->FillDepth(1.0f);
                }
                camera->set_enabled(false);
            }
        }
    }
}

void FieldMapController::CheckSavedLeaderSlot() {
    if (loadRequest_ == nullptr || loadRequest_->GetEntrance() >= 0)
        return;
    // A saved leader slot outside the formation counts as missing: it is named once and the leader falls
    // back to the first occupied slot, which is written back.
    const std::int32_t savedLeader = FieldLocationState::Instance().location.leaderSlot;
    const auto formationSize = static_cast<std::int32_t>(UserDataManager::Instance().Formation().size());
    if (savedLeader < -1 || savedLeader >= formationSize) {
        game::Log::Instance().WriteWarning(
            LogLevel::General,
            fmt::format("Field: the saved leader slot {} lies outside the formation ({} slots); the "
                        "leader falls back to the first occupied slot",
                        savedLeader, formationSize));
        if (savedLeader < -1)
            FieldLocationState::Instance().SetLeaderSlot(0);
        GetLeaderSlot();
    }
}

void FieldMapController::SetUpMap() {
    // A saved game's leader slot is checked before the player's graphic reads it.
    CheckSavedLeaderSlot();
    // The player comes first: registered and listed with the map's objects before they are, its graphic,
    // control handlers and HUD tracker set for this map.
    mapObjects_.clear();
    SetUpPlayer(player_.get());
    FieldEntity* map = GetCurrentMap();
    if (map == nullptr || map->GetMapView() == nullptr)
        throw eng::NullReferenceException("FieldMapController: a map is entered only once it is built");
    const TileMapDocument* data = map->GetMapView()->GetMapData();
    const eng::Rect wrap = GetLoopRect();
    const bool perspective = IsMapFlagSet();

    UserDataManager& user = UserDataManager::Instance();
    const std::string previousFirst = user.GetLocationKeyA();
    const std::string previousSecond = user.GetLocationKeyB();
    user.SetStateValue(map->GetLinkedValue());
    user.SetAreaRecordId(map->GetLinkedId());
    user.SetLocationRecordId(map->GetId());
    user.SetLocationKeyA(map->GetLinkedName());
    user.SetLocationKeyB(map->GetLabel());
    inputLocked_ = false;
    stepLocked_ = false;
    boundToPlayer_.clear();
    // The map's links are the map-list entries the link hand-over matches.
    mapListEntries = map->linkPoints;

    tileMarkers_->Build(*map);
    SetUpPerspectiveForMap(*map);
    if (pointMapView_)
        pointMapView_->SetUp(map, builder_.get(), nullptr);
    flatMapViewData_ = std::make_shared<MapViewData>(MapViewData{map->GetId()});
    tiltMapViewData_ = std::make_shared<MapViewData>(MapViewData{map->GetId()});
    fixedMapViewData_ = std::make_shared<MapViewData>(MapViewData{map->GetId()});
    if (flatMapView_)
        flatMapView_->SetUp(map, builder_.get(), flatMapViewData_);
    if (tiltMapView_)
        tiltMapView_->SetUp(map, builder_.get(), tiltMapViewData_);
    if (fixedMapView_)
        fixedMapView_->SetUp(map, builder_.get(), fixedMapViewData_);
    EnableCameraPairs(*map);

    if (cameraFollow_ && data != nullptr) {
        cameraFollow_->Configure(*data, map->GetMapView()->area);
        cameraFollow_->SetLooping(wrap.width > 0.0f, wrap.height > 0.0f);
        // The views stay from map to map: their follow listeners are added once, not again on every entry
        // (the list would grow by three with each map).
        if (!followListenersAdded_)
            for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_, fixedMapView_})
                if (MapViewLayer* layer = view.get())
                    cameraFollow_->AddMovedListener(
                        [ref = eng::Ref<MapViewLayer>(layer)](const eng::Vector3& desired,
                                                              const eng::Vector3& shift, bool unclamped) {
                            if (MapViewLayer* live = ref.get())
                                live->OnFollow(desired, shift, unclamped);
                        });
        followListenersAdded_ = true;
        cameraFollow_->onDisplayPoint.clear();
        for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_})
            if (MapViewLayer* layer = view.get())
                cameraFollow_->AddDisplayPointListener(
                    [ref = eng::Ref<MapViewLayer>(layer)](const eng::Vector3& p) {
                        if (MapViewLayer* live = ref.get())
                            live->OnOffset(p);
                    });
    }

    if (fixedMapView_) {
        fixedMapView_->gameObject()->SetActive(!perspective);
        if (!perspective)
            RegisterObject(fixedMapView_.get());
    }
    for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_, pointMapView_, fixedMapView_})
        if (view)
            view->FinishSetUp();

    // The map's own objects.
    std::vector<eng::Ref<eng::Component>> children;
    if (const auto list = map->GetChildren())
        for (const auto& child : *list)
            if (child)
                children.emplace_back(child.get());
    for (const auto& child : children)
        RegisterObject(child.get());
    if (ShowParkedVehicle())
        children.emplace_back(vehicle_.get());
    for (const auto& actor : extraActors_)
        RegisterObject(actor.get());

    moveController_->Clear();
    moveController_->Setup(MovingObjectsOf(children), nullptr);

    // The actors the tilted view draws upright: the map's own, the keyed and party actors and the placed
    // objects (the targets of the map before are let go).
    PerspectiveFieldCamera* camera = perspectiveCamera_.get();
    std::vector<eng::Ref<FieldActor>> targets;
    const auto addTarget = [&targets](FieldActor* actor) {
        if (actor != nullptr)
            targets.emplace_back(actor);
    };
    for (const auto& child : children)
        addTarget(child->gameObject()->GetComponent<FieldActor>());
    for (const auto& [key, actor] : actorsByKey_)
        addTarget(actor.get());
    for (const auto& actor : partyActors_)
        addTarget(actor.get());
    for (const auto& placed : placedObjects_)
        addTarget(placed.get());
    for (const auto& extra : placedObjectsExtra_)
        addTarget(extra.get());
    if (camera != nullptr) {
        camera->ClearTargets();
        camera->AddTargets(targets, viewMode_ != 0);
    }

    for (const auto& [key, actor] : actorsByKey_)
        RegisterObject(actor.get());
    RegisterObject(ridingVehicle_.get());
    for (const auto& actor : partyActors_) {
        SetVisible(actor.get(), false);
        RegisterObject(actor.get());
    }
    for (const auto& placed : placedObjects_) {
        if (!placed)
            continue;
        placed->Place(eng::Vector3{0.0f, 0.0f, 0.0f}, 11, 4);
        SetVisible(placed.get(), false);
        RegisterObject(placed.get());
        mapObjects_.emplace_back(placed.get());
    }
    mapObjects_.insert(mapObjects_.end(), children.begin(), children.end());
    if (leaderObject_) {
        RegisterObject(leaderObject_.get());
        mapObjects_.push_back(leaderObject_);
    }
    areaObjects_.clear();
    for (const auto& child : children)
        if (EntranceObjects::KindOf(*child) == kAreaObjectKind)
            areaObjects_.push_back(child);

    // The talk target tracker's actors: the interactive objects that collide, then the vehicle and the extra
    // actors when they are interactive and not in the list yet.
    std::vector<TalkTargetActorPtr> talkTargets;
    const auto holds = [&talkTargets](const FieldActor* actor) {
        return std::any_of(talkTargets.begin(), talkTargets.end(), [actor](const TalkTargetActorPtr& target) {
            return static_cast<const FieldObjectTalkTarget&>(*target).GetActor() == actor;
        });
    };
    for (const auto& child : children)
        if (auto target = FieldObjectTalkTarget::Wrap(child.get()))
            if (target->GetActor()->GetCollisionEnabled())
                talkTargets.push_back(std::move(target));
    std::vector<eng::Component*> others{vehicle_.get()};
    for (const auto& actor : extraActors_)
        others.push_back(actor.get());
    for (eng::Component* other : others)
        if (auto target = FieldObjectTalkTarget::Wrap(other))
            if (!holds(target->GetActor()))
                talkTargets.push_back(std::move(target));
    directionMover_->Setup(player_.get(), talkTargets, {}, true, wrap);
    ActivateObjectMarkers(false);
    PlacePlayer(children, previousFirst, previousSecond);
    SetUpSteps();
}

std::vector<FieldMoveManager::MapObject> FieldMapController::MovingObjectsOf(
    const std::vector<eng::Ref<eng::Component>>& objects) {
    std::vector<FieldMoveManager::MapObject> moving;
    for (const auto& object : objects) {
        if (!object)
            continue;
        const auto* mapObject = object->gameObject()->GetComponent<MapObjectComponent>();
        // An event object (a map link) stands where it is built: it is no mover.
        FieldActor* actor = object->gameObject()->GetComponent<FieldActor>();
        if (dynamic_cast<FieldEventObject*>(actor) != nullptr)
            actor = nullptr;
        // Nor does a map object actor (a house, a brazier) or one of the switch kinds (switches, one-way
        // boxes, areas, fading sprites, anchored and parts actors): each is drawn where it is built.
        if (dynamic_cast<MapObjectActor*>(actor) != nullptr ||
            dynamic_cast<AnimatedMapObject*>(actor) != nullptr ||
            (mapObject != nullptr && mapObject->record != nullptr &&
             FieldMapSwitchKinds::Contains(mapObject->record->type)))
            actor = nullptr;
        // The map's walkers build their routes over the route grids (round walls and standing objects).
        if (actor != nullptr)
            actor->routeFlag = true;
        moving.push_back({actor, mapObject != nullptr ? mapObject->data : nullptr});
    }
    return moving;
}

void FieldMapController::PlacePlayer(const std::vector<eng::Ref<eng::Component>>& children,
                                     const std::string& previousFirst, const std::string& previousSecond) {
    FieldEntity* map = GetCurrentMap();
    entranceKind_ = 0;
    std::int32_t layer = 9;
    std::int32_t direction = 4;
    std::int32_t vehicleLayer = 9;
    std::int32_t vehicleDirection = 4;
    eng::Vector3 position;
    eng::Vector3 vehiclePosition;
    const std::int32_t entrance = loadRequest_ != nullptr ? loadRequest_->GetEntrance() : 1;
    UserDataManager& user = UserDataManager::Instance();

    bool atSavedPlace = entrance < 0;
    // The entrance object a saved place that does not count falls back to: the map's first (0).
    std::int32_t entranceObject = entrance;
    if (atSavedPlace && loadRequest_ != nullptr && loadRequest_->HasPlacement()) {
        // A saved place off a map that does not loop counts as missing: the player starts at the entrance.
        const eng::Vector3& saved = loadRequest_->GetPlacement()->positionA;
        const eng::Rect loop = GetLoopRect();
        const bool outsideX = loop.width <= 0.0f && (saved.x < 0.0f || saved.x >= GetMapWidth());
        const bool outsideY = loop.height <= 0.0f && (saved.y < 0.0f || saved.y >= GetMapHeight());
        if (outsideX || outsideY) {
            game::Log::Instance().WriteWarning(
                LogLevel::General,
                fmt::format(
                    "Field: the saved place ({}, {}) lies outside map {} ({} x {}); the player starts "
                    "at the map's entrance",
                    saved.x, saved.y, map->GetId(), GetMapWidth(), GetMapHeight()));
            atSavedPlace = false;
            entranceObject = 0;
        }
    }
    enteredAtSavedPlace_ = atSavedPlace;
    if (atSavedPlace) {
        if (loadRequest_ == nullptr || !loadRequest_->HasPlacement())
            throw eng::InvalidOperationException(fmt::format(
                "FieldMapController: the map {} is entered at saved coordinates, but the request holds none",
                map->GetId()));
        if (!previousFirst.empty() || !previousSecond.empty()) {
            user.SetLocationKeyA(previousFirst);
            user.SetLocationKeyB(previousSecond);
        }
        const MapPlacement& saved = *loadRequest_->GetPlacement();
        layer = SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(saved.positionA.z));
        position = TileToWorld({saved.positionA.x, saved.positionA.y, 0.0f});
        direction = saved.facingA;
        vehicleLayer = SortingLayerUtil::BaseOrderToLayer(static_cast<std::int32_t>(saved.positionB.z));
        vehiclePosition = TileToWorld({saved.positionB.x, saved.positionB.y, 0.0f});
        vehicleDirection = saved.facingB;
        // The map history the saved game carried comes back.
        if (mapListState_ != nullptr) {
            try {
                mapListState_->FromText(saved.viewText);
            } catch (const std::out_of_range& e) {
                // A damaged history keeps what was read before the damage; the entry goes on.
                eng::Debug::LogError(
                    fmt::format("FieldMapController: the saved map history of map {} is damaged: {}",
                                map->GetId(), e.what()));
            }
        }
        // The followers the saved game kept stand where it kept them.
        RestoreExtraActors();
        // A running countdown the saved game carried goes on.
        const FieldLocationState& location = FieldLocationState::Instance();
        if (location.timeLimit.has_value())
            FieldLocationState::RestoreTimeLimit(*location.timeLimit);
    } else {
        FieldMapBuilder::ComponentList objects;
        for (const auto& child : children)
            if (auto* mapObject = child->gameObject()->GetComponent<MapObjectComponent>())
                objects.emplace_back(mapObject);
        const MapObjectComponent* found = FieldMapBuilder::FindObject(objects, entranceObject);
        entranceCaptionKey_.clear();
        eng::Vector2 pixel{kDefaultEntranceX, kDefaultEntranceY};
        if (found != nullptr) {
            layer = FieldMapBuilder::GetObjectSortingLayer(*found);
            if (SortingLayerUtil::ToLayerOrNone(layer) == 0)
                layer = 9;
            const eng::Vector2Int at = FieldMapBuilder::GetObjectPosition(*found);
            pixel = eng::Vector2{static_cast<float>(at.x), static_cast<float>(at.y)};
            direction = FieldMapBuilder::GetObjectDirection(*found);
            // An entrance's caption key is its map text, its kind its first value.
            entranceCaptionKey_ = found->record != nullptr ? found->record->mapTextA : std::string();
            entranceKind_ = found->record != nullptr ? found->record->valueA : 0;
            switch (entranceKind_) {
                case 0:
                    break;
                case 2:
                case 5:
                    user.SetLocationKeyB(std::string());
                    break;
                default:
                    if (!entranceCaptionKey_.empty())
                        user.SetLocationKeyB(entranceCaptionKey_);
                    if (entranceKind_ == 3 || entranceKind_ == 6)
                        user.SetLocationKeyA(std::string());
                    break;
            }
            // The entrance's target (a door the player came through, say) is hidden.
            EntranceObjects::HideTarget(children, found->record != nullptr ? found->record->linkId : 0);
        }
        for (const eng::Ref<MapViewLayer>& view : {flatMapView_, tiltMapView_, pointMapView_, fixedMapView_})
            if (view)
                view->Refresh();
        const float widthPx = static_cast<float>(GetMapWidth() * 16);
        const float heightPx = static_cast<float>(GetMapHeight() * 16);
        position = eng::Vector3{pixel.x - widthPx * 0.5f + 8.0f, heightPx * 0.5f - pixel.y + 8.0f, 0.0f};
        vehiclePosition = position;
        vehicleLayer = layer;
        vehicleDirection = direction;
        // The arrival's camera script, when the event side gave one (a game without it has nothing to run:
        // no warning on every entrance).
        if (cameraScript_ != nullptr && cameraScript_->Has(kArrivalCameraScript))
            cameraScript_->Run(kArrivalCameraScript);
    }

    const eng::Rect wrap = GetLoopRect();
    if (FieldActor* player = player_.get()) {
        player->Place(eng::Vector3{position.x, position.y,
                                   static_cast<float>(SortingLayerUtil::LayerToBaseOrder(layer))},
                      layer, direction);
        player->SetWrapRect(wrap);
    }
    if (FieldActor* vehicle = vehicle_.get()) {
        vehicle->Place(eng::Vector3{vehiclePosition.x, vehiclePosition.y,
                                    static_cast<float>(SortingLayerUtil::LayerToBaseOrder(vehicleLayer))},
                       vehicleLayer, vehicleDirection);
        vehicle->SetWrapRect(wrap);
    }
    RefreshExtraActors();
    SetCameraTarget(std::nullopt);

    FieldActor* player = player_.get();
    const eng::Vector3 playerAt = player != nullptr ? player->transform()->position() : position;
    const eng::Vector3 tile = WorldToTile(playerAt);
    tileMarkers_->EnterArea(static_cast<std::int32_t>(tile.x), static_cast<std::int32_t>(tile.y), layer);

    FieldMoveContext::Instance().Fill(map, player);
    // The objects the player starts on (but those of kind 21) are told so.
    EntranceObjects::NotifyStandingOn(children, playerAt);
    BindAreaCellFlags();
    CombineCellFlags();
    if (onMapReady)
        onMapReady();
    if (mapObjectEntered)
        for (const auto& object : std::vector<eng::Ref<eng::Component>>(mapObjects_))
            if (object)
                mapObjectEntered(*object);
}

void FieldMapController::RestoreExtraActors() {
    if (!AreExtraActorsKept())
        return;
    RefreshExtraActorGraphics();
    FieldLocationState& state = FieldLocationState::Instance();
    for (std::size_t k = 0; k < extraActors_.size() && k < state.location.followers.size(); ++k) {
        FieldFollowerEntry& entry = state.location.followers[k];
        if (entry.IsEmpty())
            continue;
        try {
            entry.ParsePosition();
        } catch (const eng::ArgumentException& error) {
            // A kept place that does not read leaves that follower where it stands; the entry goes on.
            eng::Debug::LogError(
                fmt::format("Field: the saved place of follower {} does not read: {}", k, error.what()));
            continue;
        }
        if (!entry.parsedPosition.has_value())
            continue;
        eng::Vector3 position = entry.parsedPosition->Position;
        PlaceExtraActor(kFirstExtraActorId - static_cast<std::int32_t>(k), position,
                        entry.parsedPosition->Facing, true);
    }
}

}  // namespace game
