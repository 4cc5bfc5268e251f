#pragma once

#include <memory>
#include <utility>

#include "engine/math/Vector.h"

namespace game {

// One step of a route read back over the wave grid: its tile in window coordinates (x, y, floor) and the
// node it was reached from (none for the start). A new node stands on the zero tile.
class RouteNode {
public:
    RouteNode() = default;
    RouteNode(const eng::Vector3Int& tile, std::shared_ptr<const RouteNode> from)
        : position(tile), previous(std::move(from)) {}

    eng::Vector3Int position{0, 0, 0};
    std::shared_ptr<const RouteNode> previous;
};

}  // namespace game
