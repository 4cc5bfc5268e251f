/*
 * Moves a follower towards a target by comparing its position with the last one observed. Update
 * either records a changed position and arms, or, when nothing has changed, hands over to Step.
 * The position set after a step is not recorded in previousPosition, so the next update takes it
 * for a movement.
 */
#include "game/field/setup/SmoothFollower.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

// Below this squared distance the follower counts as not having moved.
constexpr float kMovedEpsilon = 9.9999994e-11f;

}  // namespace

void SmoothFollower::Reset() {
    if (follower)
        previousPosition = follower->transform()->position();
    armed = false;
}

void SmoothFollower::SnapToTarget() {
    if (follower && target)
        follower->transform()->set_position(target->transform()->position());
}

void SmoothFollower::Update() {
    if (!follower)
        return;
    eng::Vector3 current = follower->transform()->position();
    if ((current - previousPosition).sqrMagnitude() >= kMovedEpsilon) {
        previousPosition = current;
        armed = true;
        return;
    }
    if (!target || !armed)
        return;
    targetPosition = target->transform()->position();
    // Keeping the follower's own z leaves depth out of the distances.
    targetPosition.z = current.z;
    follower->transform()->set_position(Step(current, targetPosition, speed * eng::Time::deltaTime()));
}

eng::Vector3 SmoothFollower::Step(eng::Vector3& current, const eng::Vector3& targetAt, float maxStep) {
    if (startDistance < 0.0f)
        startDistance = eng::Vector3::Distance(current, targetAt);
    const float remaining = eng::Vector3::Distance(targetAt, current);
    float step = maxStep;
    // With a start distance of 120, slowing begins at 20 left, where a maxStep of 3 becomes 3 * 20
    // / 120 = 0.5.
    if (remaining <= startDistance / 6.0f)
        step = step * remaining / startDistance;
    eng::Vector3 next;
    if (remaining >= kLandingDistance) {
        next = current + (targetAt - current).normalized() * step;
    } else {
        // Landing clears the start distance so that the next approach measures its own.
        next = targetAt;
        startDistance = kNoApproach;
    }
    current = next;
    return next;
}

}  // namespace game
