#pragma once

#include "engine/math/Vector.h"

namespace game {

// One sample of a swipe: where the pointer was and when, measured against the oldest sample kept.
struct SwipeSample {
    static constexpr float kMinElapsed = 0.0001f;

    eng::Vector2 position{};
    float time = 0.0f;
    // position minus the oldest kept sample's position
    eng::Vector2 delta{};
    // the oldest kept sample's velocity
    eng::Vector2 previousVelocity{};
    // time minus the oldest kept sample's time
    float elapsed = 0.0f;

    eng::Vector2 Velocity() const { return elapsed < kMinElapsed ? eng::Vector2{} : delta / elapsed; }
    eng::Vector2 Acceleration() const {
        return elapsed < kMinElapsed ? eng::Vector2{} : Velocity() - previousVelocity;
    }
};

}  // namespace game
