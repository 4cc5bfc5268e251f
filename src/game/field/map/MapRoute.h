#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace game {

// A route of a map: the world positions an actor walking it passes, in order.
struct MapRoute {
    std::vector<eng::Vector3> points;
};

}  // namespace game
