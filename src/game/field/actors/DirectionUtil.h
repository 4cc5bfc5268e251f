#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace game {

// The field's direction bit sets: bit i stands for entry i of the four-direction table, so up 1, right 2,
// down 4, left 8 (y grows upwards); and the ten-direction table of 3-D steps.
class DirectionUtil {
public:
    DirectionUtil() = delete;

    // The sum of the unit vectors of the set bits. A sum of zero (no bit, or bits that cancel out such as
    // 1 + 4) logs one warning and gives down, (0, -1).
    static eng::Vector2 FlagsToVector(std::int32_t flags);
    // The bits of a facing: y > 0 up, x > 0 right, y < 0 down, x < 0 left; zero or NaN components add none.
    static std::int32_t ToFlags(const eng::Vector2& facing);
    // 1 << i for the first entry i of the ten-direction table equal to the direction; 1024 when none is.
    static std::int32_t ToDirectionBit(const eng::Vector3& direction);
    // Whether a position moving towards the target has reached it by the mode: 0 always, 1 never, 2 the
    // target is not above, 3 not right of, 4 not below, 5 not left of the position, 6 the rows and 7 the
    // columns are equal. Another mode logs one error and answers true.
    static bool IsReached(std::int32_t mode, const eng::Vector2& position, const eng::Vector2& target);
};

}  // namespace game
