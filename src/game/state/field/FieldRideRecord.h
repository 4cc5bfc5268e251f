#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/state/field/FieldPositionRecord.h"

namespace game {

// The ride the party is on: its place, its master id (above 0 while riding), the second value its actor is
// set up with and the trait values held with it. The field names are keys of the save format.
struct FieldRideRecord : FieldPositionRecord {
    std::int32_t rideId = 0;
    std::int32_t rideVariant = 0;
    std::vector<std::int32_t> traits;

    friend bool operator==(const FieldRideRecord&, const FieldRideRecord&) = default;
};

FIELDS(FieldRideRecord, Position, Facing, rideId, rideVariant, traits);

}  // namespace game
