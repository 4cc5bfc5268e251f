#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace game {

// The field's direction flags: up 1, right 2, down 4, left 8 (y grows upwards).
class DirectionUtil {
public:
    DirectionUtil() = delete;

    // The sum of the unit vectors of the set flags.
    static eng::Vector2 FlagsToVector(std::int32_t flags);
    // The flags of a facing: each non-zero axis gives its direction's flag.
    static std::int32_t ToFlags(const eng::Vector2& facing);
};

}  // namespace game
