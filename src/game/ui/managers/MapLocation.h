#pragma once

#include <cstdint>

namespace game {

// A place on a field map as the area map's markers read it: the map's id and a tile.
struct MapLocation {
    std::int32_t mapId = 0;
    float tileX = 0.0f;
    float tileY = 0.0f;
};

}  // namespace game
