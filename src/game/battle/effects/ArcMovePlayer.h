#pragma once

#include <cstdint>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "game/battle/effects/EffectPlayer.h"

namespace eng {
class Transform;
}  // namespace eng

namespace game {

// Carries the target sprite in an arc from a start to an end point: the arc curves between the two, a
// parabola of arcHeight on top (peaking half way), the falling copy of the y curve when the path runs
// downward (unless arcNoFall); back where it stood at prepare at the end. The hop and the object mover
// derive from it.
class ArcMovePlayer : public EffectPlayer {
public:
    explicit ArcMovePlayer(std::int32_t kind) : EffectPlayer(kind) {}

    void OnPrepare() override;
    void OnBeginTransform(eng::Transform* transform) override;
    void OnApplyTransform(eng::Transform* transform, float value, float time) override;
    void OnEndTransform(eng::Transform* transform) override;

protected:
    // The transform the arc carries: the target sprite's here.
    virtual eng::Transform* MovedBy(eng::Transform* handed) const;
    // The arc's point at t (x, y; z 0).
    eng::Vector3 ArcPoint(float t) const;
    // (t - t^2) * 4 * arcHeight: 0 at both ends, arcHeight at t = 0.5.
    float Lift(float t) const;
    // Puts the moved object on the point and applies the depth rule.
    void Place(const eng::Vector3& point) const;

    eng::Transform* moved_ = nullptr;
    eng::Transform* handed_ = nullptr;
    eng::Vector3 start_;
    eng::Vector3 end_;

private:
    eng::Vector3 StartPoint(const eng::Transform* handed, bool flip) const;
    eng::Vector3 EndPoint(const eng::Transform* handed, bool flip) const;

    eng::Vector3 saved_;
    bool falling_ = false;
    eng::AnimationCurve fallingY_;
};

}  // namespace game
