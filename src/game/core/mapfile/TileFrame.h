#pragma once

#include <cstdint>

#include "engine/json/JsonMapping.h"

namespace game {

// One step of a tile animation as a tileset stores it: how long it shows (milliseconds) and which tile.
// The member names are the map file's keys.
struct TileFrame {
    std::int32_t duration = 0;
    std::int32_t tileid = 0;
};

FIELDS(TileFrame, duration, tileid);

}  // namespace game
