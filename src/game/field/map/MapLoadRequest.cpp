/*
 * Gathers what is needed to enter a map: its asset names, table columns, arrival point and arrival
 * mode. The destination can come from an entrance, an exact position, a trigger or the saved
 * location, and each path reads the master tables through ReadMapFields before it changes the
 * request. A missing required record therefore throws while the request still holds its previous
 * values.
 */
#include "game/field/map/MapLoadRequest.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/MapRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {
// The record the request cannot go on without; a missing one names its table and the id.
template <class C>
const C& Require(std::int32_t id, const char* role) {
    // The returned reference points at the record found by the lookup, not at a copy.
    if (const C* record = RecordLookup::Find<C>(id))
        return *record;
    throw DataNotFoundException(
        fmt::format("the map load request's {}: master table {} ({}) has no record "
                    "with id {}",
                    role, static_cast<std::int32_t>(C::kLayout.table), C::kLayout.className, id));
}
}  // namespace

MapLoadRequest::MapFields MapLoadRequest::ReadMapFields(std::int32_t mapId) {
    const LocationRecord& map = Require<LocationRecord>(mapId, "map");
    // The lookup is chained: the location record found by mapId supplies the id of the group
    // record, and the collision switch comes from that second record.
    const MapRecord& group = Require<MapRecord>(map.GetMapId(), "map group");
    MapFields fields;
    fields.assetGroupName = map.GetAssetGroup();
    fields.mapName = map.GetMapName();
    fields.collisionSwitch = group.GetCollisionSwitch();
    fields.column8 = map.GetInt08();
    fields.column2 = map.GetInt02();
    return fields;
}

void MapLoadRequest::ApplyMapFields(const MapFields& fields) {
    assetGroupName_ = fields.assetGroupName;
    mapName_ = fields.mapName;
    collisionSwitch_ = fields.collisionSwitch;
    mapColumn8_ = fields.column8;
}

// The two positions come from the caller, while the encounter counters, view text and graphics are
// taken from the location state as it is at the time of the call.
MapLoadRequest::Placement MapLoadRequest::PlacementFrom(const FieldLocationState& state,
                                                        const FieldPositionRecord& a,
                                                        const FieldPositionRecord& b) {
    Placement placement;
    placement.positionA = a.Position;
    placement.facingA = a.Facing;
    placement.positionB = b.Position;
    placement.facingB = b.Facing;
    placement.encounterCount = state.location.encounterCount;
    placement.encounterThreshold = state.location.encounterThreshold;
    placement.viewText = state.location.viewText;
    placement.graphics = state.graphics;
    return placement;
}

// Arrival is by entrance, so the stored placement is not touched, and the area is set to 1.
void MapLoadRequest::SetDestination(std::int32_t mapId, std::int32_t entrance, std::int32_t arrivalMode) {
    const MapFields fields = ReadMapFields(mapId);
    mapId_ = mapId;
    ApplyMapFields(fields);
    entrance_ = entrance;
    areaId_ = 1;
    arrivalMode_ = arrivalMode;
}

void MapLoadRequest::SetDestinationAt(std::int32_t mapId, const eng::Vector3& position, std::int32_t areaId,
                                      std::int32_t facing, std::int32_t arrivalMode) {
    const MapFields fields = ReadMapFields(mapId);
    mapId_ = mapId;
    ApplyMapFields(fields);
    arrivalMode_ = arrivalMode;
    areaId_ = areaId;
    // One position and facing serve for both A and B, so the two start at the same spot. The
    // entrance number is left as it was.
    const FieldPositionRecord at{position, facing};
    placement_ = PlacementFrom(FieldLocationState::Instance(), at, at);
}

// The group and map names come from the trigger itself, not from the tables. The tables are still
// read for the switch and the two columns, so the map id must have its records here too.
void MapLoadRequest::SetFromTrigger(const MapTriggerDestination& destination, std::int32_t arrivalMode) {
    const MapFields fields = ReadMapFields(destination.mapId);
    mapId_ = destination.mapId;
    assetGroupName_ = destination.assetGroupName;
    mapName_ = destination.mapName;
    entrance_ = destination.entrance;
    areaId_ = 1;
    arrivalMode_ = arrivalMode;
    collisionSwitch_ = fields.collisionSwitch;
    mapColumn8_ = fields.column8;
    mapColumn2_ = fields.column2;
}

void MapLoadRequest::SetFromLocationState() {
    SetFromLocationState(FieldLocationState::Instance());
}

void MapLoadRequest::SetFromLocationState(const FieldLocationState& state) {
    const FieldLocationState::Location& saved = state.location;
    // Every look-up first: a saved location naming a record the tables lack leaves the request as it was.
    const MapFields fields = ReadMapFields(saved.mapId);
    const Table50Record& area = Require<Table50Record>(saved.transportId, "area");
    // The event is optional, unlike the map and the area: a reference without a record is not an
    // error and ends with no arrival script.
    const Table3Record* event = RecordLookup::Find<Table3Record>(saved.startRef);

    mapId_ = saved.mapId;
    entrance_ = saved.entryPoint;
    areaId_ = saved.transportId;
    // An entry point of -1 selects the saved positions; with any other value, such as 3, the
    // placement is left as it was.
    if (entrance_ == -1) {
        // Without a ride, the player's own position stands in for the second one, so A and B are
        // equal.
        const FieldPositionRecord& second = state.ride.has_value() ? *state.ride : state.player;
        placement_ = PlacementFrom(state, state.player, second);
    }
    userFlag_ = UserDataManager::Instance().IsProgressFlagSet();
    ApplyMapFields(fields);
    // The else branch matters when a request is reused, because it removes the script name of an
    // earlier destination.
    if (event != nullptr)
        arrivalScriptName_ = event->GetString0();
    else
        arrivalScriptName_.reset();
    const std::int32_t kind = area.GetInt07();
    // A listed area kind overrides the saved view mode: with a saved mode of 0, a listed kind
    // gives arrival mode 1 and an unlisted one gives 0.
    const bool tilted =
        std::find(kTiltedAreaKinds.begin(), kTiltedAreaKinds.end(), kind) != kTiltedAreaKinds.end();
    arrivalMode_ = tilted ? 1 : saved.viewMode;
}

}  // namespace game
