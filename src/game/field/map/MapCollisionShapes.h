#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace game {

// The collision shapes of one layer of a map's collision part, by layer id: per region its collision kind
// and its closed outline (world units, the final point repeating the first). `shapeSet` is always 10, the
// set number the field's shape consumers file these regions under.
struct MapCollisionShapes {
    static constexpr std::int32_t kShapeSet = 10;

    std::vector<std::int32_t> kinds;
    std::vector<std::vector<eng::Vector2>> outlines;
    std::int32_t shapeSet = kShapeSet;
    std::int32_t layerId = 0;
};

}  // namespace game
