#pragma once

#include <cstdint>
#include <vector>

#include "game/state/field/FieldPositionRecord.h"

namespace game {

// The ride the party is on: its place and its master id (above 0 while riding).
struct FieldRideRecord : FieldPositionRecord {
    std::int32_t rideId = 0;
    std::int32_t rideVariant = 0;
    std::vector<std::int32_t> traits;
};

}  // namespace game
