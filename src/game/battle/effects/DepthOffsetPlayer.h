#pragma once

#include <cstdint>

#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// Moves its unit sprite (an object target: the object) in depth by depthOffset every tick, so that it
// keeps moving for the window; the sprite goes back to its place (the object to its depth) at the end.
class DepthOffsetPlayer : public EffectPlayer {
public:
    explicit DepthOffsetPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnBeginTransform(eng::Transform* transform) override;
    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
    void OnEndTransform(eng::Transform* transform) override;

private:
    float savedZ_ = 0.0f;
};

}  // namespace game
