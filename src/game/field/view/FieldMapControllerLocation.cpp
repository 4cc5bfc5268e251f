// The live field written into the saved field location: the map, the player's and the ride's places, the
// area, the encounter counters, the view, the map history and the encounter pool.
#include "engine/core/GameObject.h"
#include "game/field/actors/DirectionUtil.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/render/EncounterPool.h"
#include "game/field/render/MapHistoryStack.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/EncounterChecker.h"
#include "game/field/view/FieldMapController.h"
#include "game/state/field/FieldLocationState.h"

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
    state.SetAuxValue(0);
    state.ClearFollowers();
    state.SetEntryPoint(-1);
}

}  // namespace game
