/*
 * Answers how a collision piece treats a step that meets it: let through, blocked, or turned aside
 * along a slope. SetKind stores the kind and its neighbour mask together; LetsPass goes by the
 * kind, the two slope methods by the mask. Until SetKind runs the mask is 0, so both slopes answer
 * 0.
 */
#include "game/field/actors/FieldCollisionShape.h"

#include "engine/core/Errors.h"
#include "game/field/util/FieldConstants.h"

namespace game {

namespace {
constexpr std::int32_t kUpperLeft = 0x0B;
constexpr std::int32_t kUpperRight = 0x16;
constexpr std::int32_t kLowerLeft = 0x68;
constexpr std::int32_t kLowerRight = 0xD0;
}  // namespace

const std::array<std::int32_t, FieldCollisionShape::kKindCount>& FieldCollisionShape::NeighbourMasks() {
    return FieldConstants::RuleMask();
}

void FieldCollisionShape::SetKind(std::int32_t value) {
    // Checked before either field is written, so a refused kind leaves the old kind and mask
    // matching.
    if (value < 0 || value >= kKindCount)
        throw eng::IndexOutOfRangeException("Collision shape kind " + std::to_string(value) +
                                            " is outside 0-13");
    kind_ = value;
    neighbourMask_ = NeighbourMasks()[static_cast<std::size_t>(value)];
}

void FieldCollisionShape::SetPoints(const std::vector<eng::Vector2>& points) {
    polygon->points = points;
}

bool FieldCollisionShape::LetsPass(const FieldActor& mover, const eng::Vector2& direction) const {
    if (!solid_ || mover.IsTransport())
        return true;
    // Exact comparison: a diagonal such as (1, 1) is blocked by kinds 6 and 7 alike.
    if (kind_ == 6)
        return direction.y == 0.0f;
    if (kind_ == 7)
        return direction.x == 0.0f;
    return false;
}

std::int32_t FieldCollisionShape::SlopeForHorizontal(float v) const {
    if (v == 0.0f)
        return 0;
    // Negative v is a step to the right, which meets the left corners. Mask 0x0B gives 1 - 0 = +1;
    // 0x6B holds both left groups, so they cancel to 0.
    const bool up = Counts(v < 0.0f ? kUpperLeft : kUpperRight);
    const bool down = Counts(v < 0.0f ? kLowerLeft : kLowerRight);
    return (up ? 1 : 0) - (down ? 1 : 0);
}

std::int32_t FieldCollisionShape::SlopeForVertical(float v) const {
    if (v == 0.0f)
        return 0;
    const bool plus = Counts(v < 0.0f ? kLowerRight : kUpperRight);
    const bool minus = Counts(v < 0.0f ? kLowerLeft : kUpperLeft);
    return (plus ? 1 : 0) - (minus ? 1 : 0);
}

}  // namespace game
