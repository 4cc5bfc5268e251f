#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace game {

// The collision shapes of one layer of a map's collision part, by drawing layer: per region its collision
// kind and its closed outline (world units), the layer number its name gives (9 to 12, 0 for an unknown
// name) and the layer's name.
struct LayerCollisionShapes {
    std::vector<std::int32_t> kinds;
    std::vector<std::vector<eng::Vector2>> outlines;
    std::int32_t layer = 0;
    std::string name;
};

}  // namespace game
