// The field map controller's further object groups of a map, the objects' last set-up step and the map's
// cell flag grids (combined from its lists, replaced on the player's floor by the current area's).

#include <exception>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/mapfile/TileMapDocument.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/field/actors/ContactTracker.h"
#include "game/field/actors/FieldFilter.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/actors/PerspectiveFieldCamera.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapView.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/movement/FieldMoveManager.h"
#include "game/field/movement/TalkTargetTracker.h"
#include "game/field/render/FieldMapMarker.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/CellFlagUtil.h"
#include "game/field/view/ContactTriggerChecker.h"
#include "game/field/view/FieldFilterManager.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldObjectTalkTarget.h"
#include "game/field/view/FieldStepController.h"
#include "game/field/view/MapViewLayer.h"

namespace game {

namespace {

// The grid kind of the base grid record.
constexpr std::int32_t kBaseGridKind = 1;
// The grid-record table's columns: the map layer a record reads and its grid kind.
constexpr int kGridLayerColumn = 1;
constexpr int kGridKindColumn = 7;
// The area kind of the on-foot areas.
constexpr std::int32_t kOnFootKind = 1;
// The first floor layer (the grid lists' index 0).
constexpr std::int32_t kFirstFloorLayer = 9;

}  // namespace

// Brings a named group of the current map into play by repeating the set-up steps for its objects
// alone. An unknown or empty group changes nothing. Call it once per group, as each call appends
// the children and markers again. The move controller and direction mover must exist by now; the
// camera, area state, layer targets and contact checker may be missing.
void FieldMapController::ShowObjectGroup(const std::string& name) {
    FieldEntity* map = GetCurrentMap();
    if (map == nullptr)
        return;
    const std::shared_ptr<FieldEntity::ComponentList> list = map->GetChildren(name);
    if (list == nullptr || list->empty())
        return;
    const std::vector<eng::Ref<FieldActor>> targets = map->GetTargetsOf(name);
    map->SetChildrenActive(name, true);

    // The later steps take plain component references, so the typed list is converted once here,
    // without its empty entries.
    std::vector<eng::Ref<eng::Component>> children;
    for (const eng::Ref<MapObjectComponent>& child : *list)
        if (child)
            children.emplace_back(child.get());
    for (const eng::Ref<eng::Component>& child : children) {
        mapObjects_.push_back(child);
        RegisterObject(child.get());
    }
    // Appended before RefreshMarkers runs further down, so that the new markers are covered by it.
    if (const auto markers = map->GetMarkersOf(name))
        mapMarkers_.insert(mapMarkers_.end(), markers->begin(), markers->end());

    PerspectiveFieldCamera* camera = perspectiveCamera_.get();
    if (camera != nullptr)
        camera->AddTargets(targets, viewMode_ != 0);
    map->PrepareChildren(name);
    ApplyLayerEffect();
    WireStepListeners();
    // Comes after AddTargets and PrepareChildren, and only in view modes other than 0; in mode 0
    // the camera still receives the targets.
    if (viewMode_ != 0 && camera != nullptr)
        camera->CollectTargets();

    // The map window shows the map with its new objects.
    if (MapGraphics::HasInstance() && MapGraphics::Instance())
        if (IFieldMapInfo* shown = MapGraphics::Instance()->GetFieldMapInfo())
            MapGraphics::Instance()->ShowMapFor(*shown);

    // These filters join the map objects but not children, so the movement, wiring and talk target
    // steps below do not see them.
    if (layerTargets_ != nullptr)
        for (const eng::Ref<FieldFilter>& filter : layerTargets_->TakeCreated())
            if (filter) {
                mapObjects_.emplace_back(filter.get());
                RegisterObject(filter.get());
            }

    // Only the group's own moving objects are passed, not the whole of mapObjects_. The view mode
    // is set again once they are in and the actors are placed.
    moveController_->Setup(MovingObjectsOf(children), nullptr);
    PlaceMapActors(map->GetId());
    moveController_->SetViewMode(viewMode_);

    RefreshMarkers();
    WireObjectKinds(children);
    ApplyActorParameter(&children);

    ActivateObjectMarkers(true);

    for (const eng::Ref<eng::Component>& child : children)
        if (child)
            ApplyLayerTextures(child->gameObject()->GetComponent<FieldActor>());

    // The group's interactive objects that collide become talk targets; its contact trackers are watched.
    std::vector<TalkTargetActorPtr> talkTargets;
    std::vector<ContactTracker*> trackers;
    for (const eng::Ref<eng::Component>& child : children) {
        if (!child)
            continue;
        // An object can be both a talk target and the carrier of a contact tracker, so the two
        // tests are independent.
        if (auto target = FieldObjectTalkTarget::Wrap(child.get()))
            if (target->GetActor()->GetCollisionEnabled())
                talkTargets.push_back(std::move(target));
        if (auto* tracker = child->gameObject()->GetComponent<ContactTracker>())
            trackers.push_back(tracker);
    }
    // Without a current area the talk targets are added under area id 1, whereas the visibility
    // step below uses 0 when there is no area state.
    const TransportEntry* area = areaState_ != nullptr ? areaState_->GetCurrentEntry() : nullptr;
    directionMover_->AddActors(talkTargets, {}, area != nullptr ? area->id : 1);
    if (contactChecker_ != nullptr)
        contactChecker_->AddTrackers(trackers);

    ApplyAreaVisibility(areaState_ != nullptr ? areaState_->GetCurrentId() : 0);
    ApplyAreaCellFlags();
    RebuildViewObjects();
    // Called last, so listeners find the group's objects registered, its cell flags applied and
    // the view objects rebuilt.
    if (onMapReady)
        onMapReady();
}

// The builder, the flat view and the perspective camera are each optional. The flag goes to the
// builder before the flat view's markers are activated.
void FieldMapController::ActivateObjectMarkers(bool helperFlag) {
    if (builder_ != nullptr)
        builder_->SetHelperFlag(helperFlag);
    if (flatMapView_)
        flatMapView_->ActivateMarkers();
    if (PerspectiveFieldCamera* camera = perspectiveCamera_.get())
        camera->SetMarkerState(0);
}

// Makes this controller both services of the move controller, aligns the companion depth of the
// parked actors and runs the object pass. The result is true in every case.
bool FieldMapController::FinishObjectSetUp() {
    moveController_->SetServices(this, this);
    if (areaState_ != nullptr)
        for (IFieldObject* object : areaState_->GetParkedActors())
            if (FieldActor* actor = object != nullptr ? object->GetActor() : nullptr)
                actor->SyncCompanionDepth();
    // The hide pass is chosen only when the load request carries a placement; otherwise the object
    // pass runs with kNoPass.
    const bool atSavedPlace = loadRequest_ != nullptr && loadRequest_->HasPlacement();
    FieldObjectTouchHandler::RunObjectPass(
        stepController_ != nullptr ? stepController_->GetObjectTouchHandler() : nullptr,
        atSavedPlace ? FieldObjectTouchHandler::kHidePass : FieldObjectTouchHandler::kNoPass, player_.get(),
        stepController_.get());
    return true;
}

// Points into the current map and is not a copy, so later changes by CombineCellFlags and
// ApplyAreaCellFlags show through it. Do not keep it beyond the map, nor keep references to single
// grids across CombineCellFlags, which replaces the whole list. Null stands for no map or no
// grids.
const std::vector<RouteGrid>* FieldMapController::GetCombinedCellFlags() const {
    const FieldEntity* map = GetCurrentMap();
    return map != nullptr && !map->combinedCellFlagGrids.empty() ? &map->combinedCellFlagGrids : nullptr;
}

namespace {

// Works on copies, so the map's source lists stay intact and a floor can be worked out again after
// an area has replaced it.
CellFlagUtil::GridList CombinedListsOf(const FieldEntity& map) {
    std::vector<CellFlagUtil::GridList> lists{map.cellFlagGrids};
    if (map.secondCellFlagGrids.has_value())
        lists.push_back(*map.secondCellFlagGrids);
    return CellFlagUtil::CombineAnd(lists);
}

}  // namespace

// Fills the source list only when it is empty, then rebuilds the combined one. The rebuild drops
// any floor that ApplyAreaCellFlags had replaced, so that method has to run again afterwards.
void FieldMapController::CombineCellFlags() {
    FieldEntity* map = GetCurrentMap();
    if (map == nullptr)
        return;
    if (map->cellFlagGrids.empty()) {
        std::optional<std::vector<RouteGrid>> own = GetRoutePartGrids();
        // Route part grids take precedence even when their list is empty; GetFlagGrids is used
        // only when there is no list at all.
        map->cellFlagGrids = own.has_value() ? std::move(*own) : GetFlagGrids();
    }
    map->combinedCellFlagGrids = CombinedListsOf(*map);
}

// Changes only the floor the player stands on; other floors keep what they hold. CombineCellFlags
// must have run before, since an empty combined list ends the method early.
void FieldMapController::ApplyAreaCellFlags() {
    if (areaState_ == nullptr)
        return;
    const TransportEntry* area = areaState_->GetCurrentEntry();
    FieldEntity* map = GetCurrentMap();
    if (area == nullptr || map == nullptr)
        return;
    const FieldActor* player = GetPlayer();
    if (player == nullptr)
        return;
    // Layer 9 is floor 0, so a player on layer 10 uses index 1. Layers below 9 or beyond the list
    // are ignored.
    const std::int32_t floor = player->gameObject()->layer() - kFirstFloorLayer;
    if (floor < 0 || static_cast<std::size_t>(floor) >= map->combinedCellFlagGrids.size())
        return;
    const auto index = static_cast<std::size_t>(floor);
    const std::vector<RouteGrid>* grids = nullptr;
    // On foot the map's alternative grids apply, for other kinds the grids stored under the area's
    // id.
    if (area->kind == kOnFootKind) {
        if (map->alternativeCellFlagGrids.has_value())
            grids = &*map->alternativeCellFlagGrids;
    } else if (const auto it = map->areaCellFlagGrids.find(area->id); it != map->areaCellFlagGrids.end()) {
        grids = &it->second;
    }
    if (grids != nullptr && !grids->empty()) {
        // The first grid of the list is used whichever floor the player is on.
        map->combinedCellFlagGrids[index] = grids->front();
        return;
    }
    // An area without grids of its own walks the map's own floor again (not the grids of the area before).
    const CellFlagUtil::GridList own = CombinedListsOf(*map);
    if (index < own.size())
        map->combinedCellFlagGrids[index] = own[index];
}

// Builds the grids ApplyAreaCellFlags chooses from, keyed by the Table59 row id, which is compared
// there with the area id.
void FieldMapController::BindAreaCellFlags() {
    FieldEntity* map = GetCurrentMap();
    if (map == nullptr)
        return;
    // Cleared before anything can fail, so after an early return or an error no grids of an
    // earlier binding remain and the areas use the map's own floor.
    map->areaCellFlagGrids.clear();
    map->alternativeCellFlagGrids.reset();
    const TileMapDocument* document =
        map->GetMapView() != nullptr ? map->GetMapView()->GetMapData() : nullptr;
    if (document == nullptr || !MasterData::HasInstance() ||
        MasterData::Instance()->GetTable<Table59Record>() == nullptr)
        return;
    const auto* rows = MasterData::Instance()->GetAll<Table59Record>();
    if (rows == nullptr || rows->empty())
        return;
    std::vector<CellFlagUtil::GridRecord> records;
    std::optional<std::int32_t> baseId;
    for (const Table59Record& row : *rows) {
        records.push_back({row.GetId(), row.GetInt(kGridLayerColumn), row.GetInt(kGridKindColumn)});
        // The first row of the base kind decides; later rows of that kind are built like the
        // others but do not become the alternative.
        if (!baseId.has_value() && records.back().gridKind == kBaseGridKind)
            baseId = row.GetId();
    }
    const eng::Vector2Int size = GetMapSize();
    const eng::Rect loop = GetLoopRect();
    std::optional<std::map<std::int32_t, CellFlagUtil::GridList>> grids;
    try {
        // The map wraps along an axis when its loop rectangle has a size above 0 there, so a width
        // of 20 and a height of 0 wrap sideways only.
        grids = CellFlagUtil::BuildRecordGrids(*document, CellFlagUtil::CellRect{0, 0, size.x, size.y},
                                               loop.width > 0.0f, loop.height > 0.0f, records);
    } catch (const std::exception& error) {
        eng::Debug::LogError(
            fmt::format("FieldMapController: the grid records give map {} no cell flag grids: {}",
                        map->GetId(), error.what()));
        return;
    }
    if (!grids.has_value())
        return;
    // The base grids are copied out before the move below empties the map. They also remain under
    // their own id in areaCellFlagGrids.
    if (baseId.has_value())
        if (const auto base = grids->find(*baseId); base != grids->end())
            map->alternativeCellFlagGrids = base->second;
    map->areaCellFlagGrids = std::move(*grids);
}

}  // namespace game
