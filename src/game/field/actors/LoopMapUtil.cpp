/*
 * Wraps positions and grid cells for maps whose edges join, using plain arithmetic without state.
 */
#include "game/field/actors/LoopMapUtil.h"

#include "engine/math/Mathf.h"

namespace game {

float LoopMapUtil::WrapX(const eng::Rect& area, float x) {
    // The sign of x picks the direction, which suits only an area centred on the origin. With area
    // x -100 and width 200, 100 becomes -100 and -101 becomes 99.
    if (area.width > 0.0f && (x < area.x || x >= area.x + area.width))
        return x - eng::Mathf::Sign(x) * area.width;
    return x;
}

float LoopMapUtil::WrapY(const eng::Rect& area, float y) {
    // The range hangs down from the top edge: with area y 50 and height 100, 50 becomes -50 and
    // -51 becomes 49.
    if (area.height > 0.0f && (y < area.y - area.height || y >= area.y))
        return y - eng::Mathf::Sign(y) * area.height;
    return y;
}

eng::Vector3 LoopMapUtil::WrapPosition(const eng::Vector3& position, const eng::Rect& area) {
    return eng::Vector3{WrapX(area, position.x), WrapY(area, position.y), position.z};
}

eng::Vector2 LoopMapUtil::WrappedPosition(const eng::Rect& area, const eng::Vector2& position) {
    return eng::Vector2{WrapX(area, position.x), WrapY(area, position.y)};
}

bool LoopMapUtil::TryOffsetCell(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy,
                                std::int32_t width, std::int32_t height, bool loopX, bool loopY,
                                std::int32_t& index) {
    const std::int32_t nx = x + dx;
    if (nx < 0 || nx >= width) {
        if (!loopX)
            return false;
        // At width 10, x 9 and dx 1 give nx 10, so dx becomes -9 and the column is 0.
        dx += nx < 0 ? width : -width;
    }
    const std::int32_t ny = y + dy;
    if (ny < 0 || ny >= height) {
        if (!loopY)
            return false;
        dy += ny < 0 ? height : -height;
    }
    index = (y + dy) * width + x + dx;
    return true;
}

}  // namespace game
