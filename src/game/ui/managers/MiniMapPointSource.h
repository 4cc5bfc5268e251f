#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace game {

// One point the field mini-map marks: its place in map pixels, its icon code, whether it shows and its
// direction (the sum of the unit vectors of its direction bits, which the field works out).
struct MiniMapPointSource {
    eng::Vector2 position{0.0f, 0.0f};
    std::int32_t iconCode = 0;
    bool visible = true;
    eng::Vector3 direction{0.0f, 0.0f, 0.0f};
};

}  // namespace game
