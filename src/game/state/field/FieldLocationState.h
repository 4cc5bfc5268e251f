#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/state/field/FieldGraphicsStateRecord.h"
#include "game/state/field/FieldPositionRecord.h"
#include "game/state/field/FieldRideRecord.h"
#include "game/state/field/SavedFieldLocation.h"

namespace game {

// Where the player stands on the field and what a map load puts back: the map and its entrance point or the
// saved coordinates, the transport, the start record, the encounter counters, the view and the map graphics
// state. One instance per engine, created on first use; a new game and a load replace its contents.
//
// So far it holds what the map load request reads and what the field scene installs (the capture callback
// run before every save); the rest of the saved location (followers, leader slots, pool flags, moved
// objects, the time limit) and its JSON form come with the saved field location.
class FieldLocationState {
public:
    using Location = SavedFieldLocation;
    using RideRecord = FieldRideRecord;
    using GraphicsStateRecord = FieldGraphicsStateRecord;

    static FieldLocationState& Instance();

    // New game: new location, player and graphics records; no ride. The capture callback stays.
    void Reset();

    void SetMapId(std::int32_t value) { location.mapId = value; }
    void SetEntryPoint(std::int32_t value) { location.entryPoint = value; }
    void SetTransportId(std::int32_t value) { location.transportId = value; }
    void SetStartRef(std::int32_t value) { location.startRef = value; }
    void SetEncounterCount(std::int32_t value) { location.encounterCount = value; }
    void SetEncounterThreshold(std::int32_t value) { location.encounterThreshold = value; }
    void SetViewText(std::string value) { location.viewText = std::move(value); }
    void SetViewMode(std::int32_t value) { location.viewMode = value; }
    void SetLeaderSlot(std::int32_t value) { location.leaderSlot = value; }
    void SetPlayerPosition(const eng::Vector3& position, std::int32_t facing);
    // Creates the ride record when there is none and sets both values.
    void SetRide(std::int32_t rideId, std::int32_t rideVariant);
    // No ride.
    void ClearRide() { ride.reset(); }

    // Runs the capture callback when one is set (the field scene writes the live field into the state).
    void Capture() const;

    Location location;
    FieldPositionRecord player;
    std::optional<RideRecord> ride;
    std::shared_ptr<GraphicsStateRecord> graphics = std::make_shared<GraphicsStateRecord>();
    // Set by the field scene while it runs; never saved.
    std::function<void()> captureCallback;

    // The leader slot moves to the next occupied formation slot from the stored one (-1 counts as 0) and
    // is kept. The caller gives the formation's step (UserDataManager::NextOccupiedSlot), which the user
    // data, above this folder, answers.
    void ResolveSlot(const std::function<std::int32_t(std::int32_t)>& nextOccupiedSlot);
};

}  // namespace game
