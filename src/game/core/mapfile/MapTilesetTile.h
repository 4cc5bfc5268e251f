#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/JsonMapping.h"
#include "game/core/mapfile/MapProperty.h"
#include "game/core/mapfile/TileFrame.h"

namespace game {

// One entry of a tileset's tile list: its id inside the tileset and its animation frames, if any.
struct MapTilesetTile {
    std::int32_t id = 0;
    std::vector<TileFrame> animation;
    std::vector<MapProperty> properties;

    // Drops the frames.
    void Release() {
        animation.clear();
        animation.shrink_to_fit();
    }
};

FIELDS(MapTilesetTile, id, animation, properties);

}  // namespace game
