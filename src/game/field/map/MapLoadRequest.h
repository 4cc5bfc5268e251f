#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/math/Vector.h"
#include "game/field/map/MapPlacement.h"
#include "game/field/map/MapTriggerDestination.h"
#include "game/state/field/FieldLocationState.h"

namespace game {

// Which map to load and where the player appears. Every road into a map fills one: the continue and load
// screens from the saved field location, event commands from a destination or an explicit position, map
// change triggers from their stored destination. It also carries what the master data says about the map
// (its catalogue name, its asset group, its collision switch and two further columns), so the loader and the
// builder need no look-ups of their own.
//
// The map record is a LocationRecord (table 0), its group a MapRecord (table 1), the area record a
// Table50Record (the field's area, or transport, table: int 7 its kind) and the event record a Table3Record
// (text 0 a script name). A map, group or area record the tables do not hold is a DataNotFoundException
// naming the table and the id, raised before the request changes; a missing event record only leaves the
// arrival script name empty.
class MapLoadRequest {
public:
    using Placement = MapPlacement;

    // The area kinds that always arrive with arrival mode 1 (the tilted-view areas).
    static constexpr std::array<std::int32_t, 2> kTiltedAreaKinds{3, 8};

    // Entrance -1, the empty extra name, every other field zero, empty or without value.
    MapLoadRequest() = default;

    // The map, its entrance and the arrival mode as given; area 1 whatever the map.
    void SetDestination(std::int32_t mapId, std::int32_t entrance, std::int32_t arrivalMode);
    // The map at an explicit position: the map fields as SetDestination (the entrance is kept), both
    // placement positions at the position with the facing, the rest of the placement from the saved
    // location.
    void SetDestinationAt(std::int32_t mapId, const eng::Vector3& position, std::int32_t areaId,
                          std::int32_t facing, std::int32_t arrivalMode);
    // The trigger's destination (map id, names and entrance), area 1, the arrival mode as given; the
    // collision switch and columns 8 and 2 from the map's records.
    void SetFromTrigger(const MapTriggerDestination& destination, std::int32_t arrivalMode);
    // The saved field location (FieldLocationState::Instance()): its map, entrance, area (transport) and
    // event (start record); with entrance -1 the placement from the saved player record and the ride record
    // (or the player record again); arrival mode 1 on a tilted-view area, else the saved view mode.
    void SetFromLocationState();
    void SetFromLocationState(const FieldLocationState& state);

    void ClearPlacement() { placement_.reset(); }
    bool HasPlacement() const { return placement_.has_value(); }
    const std::optional<Placement>& GetPlacement() const { return placement_; }
    void SetPlacement(std::optional<Placement> placement) { placement_ = std::move(placement); }

    std::int32_t GetMapColumn8() const { return mapColumn8_; }
    void SetMapColumn8(std::int32_t value) { mapColumn8_ = value; }
    std::int32_t GetMapColumn2() const { return mapColumn2_; }
    void SetMapColumn2(std::int32_t value) { mapColumn2_ = value; }
    std::int32_t GetArrivalMode() const { return arrivalMode_; }
    void SetArrivalMode(std::int32_t value) { arrivalMode_ = value; }
    bool GetFlagA() const { return flagA_; }
    void SetFlagA(bool value) { flagA_ = value; }
    bool GetUserFlag() const { return userFlag_; }
    // The music keeps playing across this map change (the first channel group's stop still applies).
    bool GetKeepSound() const { return keepSound_; }
    void SetKeepSound(bool value) { keepSound_ = value; }
    // The action of the map link the player left by ("door", "stairs", "warp"; empty for none): the map
    // entered through a door plays the door's arriving side instead of the load's own fade-in.
    const std::string& GetLinkAction() const { return linkAction_; }
    void SetLinkAction(std::string action) { linkAction_ = std::move(action); }

    std::int32_t GetMapId() const { return mapId_; }
    const std::optional<std::string>& GetArrivalScriptName() const { return arrivalScriptName_; }
    std::int32_t GetCollisionSwitch() const { return collisionSwitch_; }
    void SetCollisionSwitch(std::int32_t value) { collisionSwitch_ = value; }
    const std::string& GetAssetGroupName() const { return assetGroupName_; }
    const std::string& GetMapName() const { return mapName_; }
    std::int32_t GetEntrance() const { return entrance_; }
    std::int32_t GetAreaId() const { return areaId_; }
    const std::string& GetExtraName() const { return extraName_; }

    static std::string DefaultExtraName() { return std::string(); }

private:
    // What the map record and its group give the request.
    struct MapFields {
        std::string assetGroupName;
        std::string mapName;
        std::int32_t collisionSwitch = 0;
        std::int32_t column8 = 0;
        std::int32_t column2 = 0;
    };
    static MapFields ReadMapFields(std::int32_t mapId);
    void ApplyMapFields(const MapFields& fields);
    // The placement of the saved location's record, with both positions given.
    static Placement PlacementFrom(const FieldLocationState& state, const FieldPositionRecord& a,
                                   const FieldPositionRecord& b);

    std::int32_t mapId_ = 0;
    std::optional<std::string> arrivalScriptName_;
    std::int32_t collisionSwitch_ = 0;
    std::string assetGroupName_;
    std::string mapName_;
    std::int32_t entrance_ = -1;
    std::int32_t areaId_ = 0;
    std::optional<Placement> placement_;
    std::string extraName_;
    std::int32_t mapColumn8_ = 0;
    std::int32_t mapColumn2_ = 0;
    std::int32_t arrivalMode_ = 0;
    bool flagA_ = false;
    bool userFlag_ = false;
    bool keepSound_ = false;
    std::string linkAction_;
};

}  // namespace game
