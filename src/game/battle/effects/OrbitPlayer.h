#pragma once

#include <cstdint>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

// Flies the target sprite onto the handed unit along the orbit curves, spins it round the unit on a pivot
// tilted 60 degrees (orbitSpeed turns a second) until it comes up level with the unit again, settles it
// back onto the end point in 0.5 s and flies it home along the same curves. The phases: 0 fly in, 1 spin,
// 3 settle, 2 fly back, 4 idle.
class OrbitPlayer : public EffectPlayer {
public:
    static constexpr std::int32_t kFlyIn = 0;
    static constexpr std::int32_t kSpin = 1;
    static constexpr std::int32_t kFlyBack = 2;
    static constexpr std::int32_t kSettle = 3;
    static constexpr std::int32_t kIdle = 4;

    explicit OrbitPlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnPrepare() override;
    void OnBeginTransform(eng::Transform* transform) override;
    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
    void OnEndTransform(eng::Transform* transform) override;

    std::int32_t GetPhase() const { return phase_; }

private:
    float FlyTime() const;
    eng::Vector3 PathPoint(float t) const;

    std::int32_t phase_ = kIdle;
    float timer_ = 0.0f;
    eng::Vector3 start_;
    eng::Vector3 end_;
    eng::Vector3 saved_;
    bool falling_ = false;
    bool wentBelow_ = false;
    eng::AnimationCurve fallingY_;
    eng::Ref<eng::GameObject> outer_;
    eng::Ref<eng::GameObject> inner_;
    eng::Transform* handed_ = nullptr;
};

}  // namespace game
