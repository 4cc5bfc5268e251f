#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Transform;
}  // namespace eng

namespace game {

// Carries the handed transform along the point curves from a start to an end point (the end lowered by the
// drop of the battle sprite under the handed transform); back at its parent's origin, unscaled, at the end.
class MoveToPointPlayer : public EffectPlayer {
public:
    explicit MoveToPointPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginTransform(eng::Transform* transform) override;
    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
    void OnEndTransform(eng::Transform* transform) override;

private:
    eng::Vector3 Source(std::int32_t mode, const eng::Transform* handed, eng::Vector2 fixed) const;

    eng::Vector3 start_;
    eng::Vector3 end_;
};

}  // namespace game
