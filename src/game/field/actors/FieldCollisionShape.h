#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "game/field/actors/FieldActor.h"

namespace game {

// A collision piece the map builder makes from the map's collision objects: a polygon collider with a shape
// kind. The kind's neighbour mask (bit 0 upper-left, 1 up, 2 upper-right, 3 left, 4 right, 5 lower-left,
// 6 down, 7 lower-right) turns a blocked step into a slide along a slope: a corner group (upper-left 0x0B,
// upper-right 0x16, lower-left 0x68, lower-right 0xD0) counts when all its bits are set. Kind 6 lets
// horizontal steps through, kind 7 vertical ones; a transport passes every shape.
class FieldCollisionShape : public FieldActor {
public:
    static constexpr std::int32_t kKindCount = 14;
    static const std::array<std::int32_t, kKindCount>& NeighbourMasks();

    // IndexOutOfRangeException for a kind outside 0-13.
    void SetKind(std::int32_t value);
    std::int32_t GetKind() const { return kind_; }
    std::int32_t GetNeighbourMask() const { return neighbourMask_; }
    void SetPoints(const std::vector<eng::Vector2>& points);
    void SetSolid(bool value) { solid_ = value; }
    bool IsSolid() const { return solid_; }

    bool LetsPass(const FieldActor& mover, const eng::Vector2& direction) const override;
    // For a step whose horizontal part is v (the negated step, so the side facing the mover decides): +1
    // turns it up, -1 down, 0 blocks.
    std::int32_t SlopeForHorizontal(float v) const;
    // For a vertical part: +1 turns it right, -1 left, 0 blocks.
    std::int32_t SlopeForVertical(float v) const;

    eng::Ref<eng::PolygonCollider2D> polygon;

    std::string TypeName() const override { return "FieldCollisionShape"; }

private:
    bool Counts(std::int32_t group) const { return (neighbourMask_ & group) == group; }

    std::int32_t kind_ = 0;
    std::int32_t neighbourMask_ = 0;
    bool solid_ = true;
};

}  // namespace game
