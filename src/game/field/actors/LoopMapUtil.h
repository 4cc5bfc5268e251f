#pragma once

#include <cstdint>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace game {

// Positions on maps that loop: a looping map's rectangle is centred on the origin (its y is the top edge),
// and an axis of zero size does not loop. Every wrap is a single step of one span towards the origin (no
// modulo): a coordinate more than one span outside stays outside.
class LoopMapUtil {
public:
    LoopMapUtil() = delete;

    // x wrapped into [area x, area x + width) when the width is above 0 (x − sign(x) × width, sign(0) = 1).
    static float WrapX(const eng::Rect& area, float x);
    // y wrapped into [area y − height, area y) when the height is above 0.
    static float WrapY(const eng::Rect& area, float y);
    // The position wrapped on each axis whose size is above 0.
    static eng::Vector3 WrapPosition(const eng::Vector3& position, const eng::Rect& area);
    static eng::Vector2 WrappedPosition(const eng::Rect& area, const eng::Vector2& position);
    // The cell (x + dx, y + dy) on a grid of width x height: an offset leaving the grid on an axis that
    // loops is moved by one grid span, on one that does not the answer is false. True with the cell's index
    // (row x width + column).
    static bool TryOffsetCell(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy,
                              std::int32_t width, std::int32_t height, bool loopX, bool loopY,
                              std::int32_t& index);
};

}  // namespace game
