#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace game {

// Positions on maps that loop: a looping map's rectangle is centred on the origin (its y is the top edge),
// and an axis of zero size does not loop.
class LoopMapUtil {
public:
    LoopMapUtil() = delete;

    // x wrapped into [area x, area x + width) when the width is above 0 (x − sign(x) × width, sign(0) = 1).
    static float WrapX(const eng::Rect& area, float x);
    // y wrapped into [area y − height, area y) when the height is above 0.
    static float WrapY(const eng::Rect& area, float y);
    // The position wrapped on each axis whose size is above 0.
    static eng::Vector3 WrapPosition(const eng::Vector3& position, const eng::Rect& area);
};

}  // namespace game
