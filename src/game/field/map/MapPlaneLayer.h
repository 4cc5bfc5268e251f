#pragma once

#include <cstdint>

#include "game/field/map/MapPlaneSettings.h"

namespace game {

// The map's side of a picture plane: the plane's settings, the value its layer record carries, and the map's
// size in tiles and origin offset in pixels that the plane follows.
struct MapPlaneLayer {
    MapPlaneSettings settings;
    std::int32_t value = 0;
    std::int32_t widthTiles = 0;
    std::int32_t heightTiles = 0;
    float originX = 0.0f;
    float originY = 0.0f;
};

}  // namespace game
