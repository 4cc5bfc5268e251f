/*
 * Translates between direction bit sets and vectors and tests arrival at a target, without keeping
 * state; the vectors come from the tables in FieldConstants.
 */
#include "game/field/actors/DirectionUtil.h"

#include "engine/core/Debug.h"
#include "game/field/util/FieldConstants.h"

namespace game {

eng::Vector2 DirectionUtil::FlagsToVector(std::int32_t flags) {
    eng::Vector2 v{0.0f, 0.0f};
    const auto& directions = FieldConstants::FourDirections();
    for (std::size_t i = 0; i < directions.size(); ++i)
        if ((flags & (1 << i)) != 0)
            v += directions[i];
    if (v.x == 0.0f && v.y == 0.0f) {
        eng::Debug::LogWarningFormat("DirectionUtil: the direction bits {} give no direction; facing down",
                                     flags);
        return eng::Vector2{0.0f, -1.0f};
    }
    // The sum is not normalised: up and right, flags 3, give (1, 1).
    return v;
}

std::int32_t DirectionUtil::ToFlags(const eng::Vector2& facing) {
    // Only the signs count: (0.3, -2) gives 2 + 4 = 6.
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

std::int32_t DirectionUtil::ToDirectionBit(const eng::Vector3& direction) {
    const auto& directions = FieldConstants::TenDirections();
    for (std::size_t i = 0; i < directions.size(); ++i)
        if (directions[i] == direction)
            return 1 << i;
    // One bit past that of the table's last entry, 1 << 9, so it cannot be mistaken for a match.
    return 1024;
}

bool DirectionUtil::IsReached(std::int32_t mode, const eng::Vector2& position, const eng::Vector2& target) {
    switch (mode) {
        case 0:
            return true;
        case 1:
            return false;
        case 2:
            // The inclusive tests of modes 2 to 5 still hold after a step beyond the target; modes
            // 6 and 7 need exact equality, so a step from 1.9 to 2.1 misses a target at 2.
            return target.y <= position.y;
        case 3:
            return position.x <= target.x;
        case 4:
            return position.y <= target.y;
        case 5:
            return target.x <= position.x;
        case 6:
            return position.y == target.y;
        case 7:
            return position.x == target.x;
        default:
            eng::Debug::LogErrorFormat("DirectionUtil: {} is no reach mode (0 to 7)", mode);
            return true;
    }
}

}  // namespace game
