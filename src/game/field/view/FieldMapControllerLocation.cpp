// The live field written into the saved field location: the map, the player's and the ride's places, the
// area, the encounter counters, the view, the map history, the encounter pool, the extra actors' places, the
// completed objects and the transports' places in the user data.
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/render/EncounterPool.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/render/MapHistoryStack.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldMapController.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// The view mode a save keeps: the zoomed tilted view (2) comes back flat.
constexpr std::int32_t kZoomedViewMode = 2;

}  // namespace

FieldPositionRecord FieldMapController::SavedPlaceOf(const FieldActor& actor) const {
    const eng::Vector3 world = actor.transform()->position();
    const eng::Vector3 tile = GetCurrentMap() != nullptr ? WorldToTile(world) : eng::Vector3{};
    const eng::Vector3 facing = actor.GetFacing();
    return {{tile.x, tile.y, world.z}, DirectionUtil::ToFlags({facing.x, facing.y})};
}

void FieldMapController::StoreLocationState() {
    FieldLocationState& state = FieldLocationState::Instance();
    const FieldEntity* map = GetCurrentMap();
    state.SetMapId(map != nullptr ? map->GetId() : 0);
    if (const FieldActor* player = player_.get()) {
        const FieldPositionRecord place = SavedPlaceOf(*player);
        state.SetPlayerPosition(place.Position, place.Facing);
    }
    // A ride is kept only while its vehicle stands on the map.
    const FieldActor* vehicle = vehicle_.get();
    if (state.ride.has_value() && state.ride->rideId > 0 && vehicle != nullptr) {
        const FieldPositionRecord place = SavedPlaceOf(*vehicle);
        state.ride->Position = place.Position;
        state.ride->Facing = place.Facing;
    } else {
        state.ClearRide();
    }
    const TransportEntry* area = areaState_ != nullptr ? areaState_->GetCurrentEntry() : nullptr;
    state.SetTransportId(area != nullptr ? area->id : 1);
    if (encounterChecker_ != nullptr) {
        state.SetEncounterCount(encounterChecker_->GetCounter());
        state.SetEncounterThreshold(encounterChecker_->GetThreshold());
    }
    state.SetViewMode(viewMode_ == kZoomedViewMode ? 0 : viewMode_);
    if (mapListState_ != nullptr)
        state.SetViewText(mapListState_->ToText());
    const EncounterPool& pool = EncounterPool::Instance();
    state.SetPoolFlags(pool.ExportFlags());
    state.SetPoolIndex(pool.GetCurrentKey());
    std::optional<FieldMovedObjectsRecord> placed = CollectPlacedMembers();
    state.StoreMovedObjects(placed.has_value() ? &*placed : nullptr);
    // The location's aux value is saved and restored unchanged; clearing the followers resets their count.
    state.ClearFollowers();
    StoreExtraActorPositions(state, map != nullptr ? map->GetId() : 0);
    StoreDoneObjectIds(state);
    if (MapGraphics::HasInstance())
        state.StoreGraphicsState(MapGraphics::Instance().get());
    state.SetEntryPoint(-1);
    AbortLiftTravel();
    StoreAreaObjects();
}

void FieldMapController::StoreExtraActorPositions(FieldLocationState& state, std::int32_t mapId) const {
    if (!AreExtraActorsKept())
        return;
    for (std::size_t i = 0; i < extraActors_.size(); ++i) {
        const FieldActor* actor = extraActors_[i].get();
        // An extra actor no script has placed (it has no settings yet) stands nowhere to keep.
        if (!eng::Alive(actor) || actor->GetEntityData() == nullptr)
            continue;
        const eng::Vector3 facing = actor->GetFacing();
        state.SetFollower(static_cast<std::int32_t>(i), mapId, actor->transform()->position(),
                          DirectionUtil::ToFlags({facing.x, facing.y}));
    }
}

void FieldMapController::StoreDoneObjectIds(FieldLocationState& state) {
    if (!IsObjectStateKept())
        doneObjectIds_.clear();
    state.location.markedObjectIds = doneObjectIds_;
}

void FieldMapController::StoreAreaObjects() {
    if (areaState_ == nullptr)
        return;
    UserDataManager& user = UserDataManager::Instance();
    const std::vector<UserDataManager::StatePtr> records = user.GetFieldObjectStates();
    areaState_->SaveStates(transportView_.get(), records);
    for (const UserDataManager::StatePtr& record : records)
        user.ReplaceFieldObjectState(record.get());
}

void FieldMapController::RestoreAreaObjects(std::int32_t mode) {
    if (areaState_ == nullptr)
        return;
    areaState_->RestoreStates(transportView_.get(), UserDataManager::Instance().GetFieldObjectStates(),
                              mode != 0, true);
    const FieldEntity* map = GetCurrentMap();
    const std::int32_t mapId = map != nullptr ? map->GetId() : 0;
    areaState_->SetCurrentMap(mapId);
    // The display learns the restored map (with its record's first value) once an area is entered.
    const std::int32_t recordValue =
        MapGraphics::HasInstance() ? MapGraphics::Instance()->location().first() : 0;
    areaState_->onRestored = [mapId, recordValue] {
        if (MapGraphics::HasInstance())
            MapGraphics::Instance()->OnAreaObjectsRestored(mapId, recordValue);
    };
}

void FieldMapController::BindAreaChangeHandler() {
    if (areaState_ == nullptr)
        return;
    areaState_->onAreaChanged = [](std::int32_t areaId) {
        if (MapGraphics::HasInstance())
            MapGraphics::Instance()->OnAreaChanged(areaId);
    };
}

void FieldMapController::ApplySavedLocation(std::shared_ptr<MapLoadRequest> request) {
    SetLoadRequest(std::move(request));
    RefreshGraphics(true);
    SetBuilderMode(0);
    ResetForLoad();
    ParkKeyedActors();
}

void FieldMapController::ParkKeyedActors() {
    for (const auto& [key, actor] : actorsByKey_) {
        if (!eng::Alive(actor.get()))
            continue;
        actor->transform()->set_position(FieldMapBuilder::kParkedPosition);
        actor->gameObject()->set_layer(0);
    }
}

}  // namespace game
