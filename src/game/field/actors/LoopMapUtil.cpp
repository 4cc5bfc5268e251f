#include "game/field/actors/LoopMapUtil.h"

#include "engine/math/Mathf.h"

namespace game {

float LoopMapUtil::WrapX(const eng::Rect& area, float x) {
    if (area.width > 0.0f && (x < area.x || x >= area.x + area.width))
        return x - eng::Mathf::Sign(x) * area.width;
    return x;
}

float LoopMapUtil::WrapY(const eng::Rect& area, float y) {
    if (area.height > 0.0f && (y < area.y - area.height || y >= area.y))
        return y - eng::Mathf::Sign(y) * area.height;
    return y;
}

eng::Vector3 LoopMapUtil::WrapPosition(const eng::Vector3& position, const eng::Rect& area) {
    return eng::Vector3{WrapX(area, position.x), WrapY(area, position.y), position.z};
}

}  // namespace game
