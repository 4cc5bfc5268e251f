#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"
#include "game/field/movement/FieldMapServices.h"

namespace game {

// Turns a start tile and a goal tile (tile x, tile y, floor) into the world positions an actor walks
// through: the shortest route on the map's route grids, found by a wave from the goal over a window of at
// most 64 by 64 tiles around the start, then read back from the start in a fixed direction order.
class TileRouteBuilder {
public:
    TileRouteBuilder() = delete;

    // The route from start to goal, the start's own tile first; empty when they are equal or no route
    // exists (after trying the floors below the goal). Without useGrid the grids' walls are ignored and
    // diagonals are free. A start outside the grids is a RouteSearchException; a goal outside the search
    // window an IndexOutOfRangeException.
    static std::vector<eng::Vector3> BuildRoute(const FieldMapServices& map, const eng::Vector3& start,
                                                const eng::Vector3& goal, bool useGrid);

    static constexpr std::int32_t kWindow = 64;
};

}  // namespace game
