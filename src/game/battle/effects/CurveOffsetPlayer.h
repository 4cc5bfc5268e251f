#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Material;
class Transform;
}  // namespace eng

namespace game {

// Moves its unit sprite from a start point to offset, x and y along the offset curves: relative (from 0,
// or from the sprite's world position with origin mode 1; offset x negated for a mirrored effect) or from
// where the sprite (mode 0) or the handed transform (mode 1) stands, in local or world space; back at its
// place at the end.
class CurveOffsetPlayer : public EffectPlayer {
public:
    explicit CurveOffsetPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginTransform(eng::Transform* transform) override;
    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
    void OnEndTransform(eng::Transform* transform) override;

private:
    eng::Vector3 start_;
};

}  // namespace game
