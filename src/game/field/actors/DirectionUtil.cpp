#include "game/field/actors/DirectionUtil.h"

namespace game {

eng::Vector2 DirectionUtil::FlagsToVector(std::int32_t flags) {
    eng::Vector2 v{0.0f, 0.0f};
    if ((flags & 1) != 0)
        v.y += 1.0f;
    if ((flags & 2) != 0)
        v.x += 1.0f;
    if ((flags & 4) != 0)
        v.y -= 1.0f;
    if ((flags & 8) != 0)
        v.x -= 1.0f;
    return v;
}

std::int32_t DirectionUtil::ToFlags(const eng::Vector2& facing) {
    std::int32_t flags = 0;
    if (facing.y > 0.0f)
        flags |= 1;
    if (facing.x > 0.0f)
        flags |= 2;
    if (facing.y < 0.0f)
        flags |= 4;
    if (facing.x < 0.0f)
        flags |= 8;
    return flags;
}

}  // namespace game
