#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace eng {

// A character body moved by code. SimpleMove takes a speed in units per second along the ground (its y is
// ignored) and adds gravity, which builds up a falling speed until the body is grounded; both are scaled by
// the frame time. There is no 3-D world to collide with: the body is grounded only where the game says so.
class CharacterController final : public Component {
public:
    static constexpr float kGravity = -9.81f;

    // Answers whether the body is grounded after the move.
    bool SimpleMove(const Vector3& speed);

    bool isGrounded = false;
    // The falling speed gravity has built up (units per second, negative down).
    float verticalSpeed = 0.0f;
    // The number of SimpleMove calls, for tests and tools.
    int moveCount = 0;
    Vector3 lastSpeed;

    std::string TypeName() const override { return "CharacterController"; }
};

}  // namespace eng
