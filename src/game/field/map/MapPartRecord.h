#pragma once

#include <cstdint>
#include <vector>

#include "engine/json/JsonMapping.h"

namespace game {

// The encounter record of a map part: its size in cells, the palette id of each cell (row by row, cell
// (x, y) at y * width + x) and the palettes it uses. Stored as read; the encounter grid job reads it. The
// map's actor parameter value rides along (0 when the part gives none; the field hands its float to the
// map's field actors).
struct MapPartRecord {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::int32_t> cells;
    std::vector<std::int32_t> palettes;
    std::int32_t actorParameter = 0;
};

FIELDS(MapPartRecord, width, height, cells, palettes, actorParameter);

}  // namespace game
