#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

// Moves one object smoothly towards another: once the follower has been seen to move on its own (armed), each
// update in which it stood still steps it towards the target at `speed` units a second, slowing down over the
// last sixth of the approach and landing on the target below 2 units. A frame in which the follower moved
// only re-arms it, so a followed object advances every second frame while something else also moves it.
class SmoothFollower {
public:
    static constexpr float kDefaultSpeed = 150.0f;
    static constexpr float kNoApproach = -1.0f;
    static constexpr float kLandingDistance = 2.0f;

    explicit SmoothFollower(eng::Component* followed) : follower(followed) {}

    // The follower's current position becomes the observed one; disarmed.
    void Reset();
    void SnapToTarget();
    void Update();
    // One approach step from `current` (updated) towards `target` of at most `maxStep`; answers the new
    // position.
    eng::Vector3 Step(eng::Vector3& current, const eng::Vector3& target, float maxStep);

    void SetTarget(eng::Component* value) { target = value; }
    bool IsArmed() const { return armed; }

    eng::Ref<eng::Component> follower;
    eng::Vector3 previousPosition;
    float speed = kDefaultSpeed;
    float startDistance = kNoApproach;
    eng::Ref<eng::Component> target;
    eng::Vector3 targetPosition;
    bool armed = false;
};

}  // namespace game
