/*
 * Moves a body for one frame by its ground speed and accumulated gravity.
 */
#include "engine/physics2d/CharacterController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

bool CharacterController::SimpleMove(const Vector3& speed) {
    const float dt = Time::deltaTime();
    ++moveCount;
    lastSpeed = Vector3(speed.x, 0.0f, speed.z);
    // Updated before the move: from rest with dt 0.1 it becomes -0.981, dropping the body 0.0981.
    verticalSpeed = isGrounded ? 0.0f : verticalSpeed + kGravity * dt;
    Vector3 position = transform()->position();
    position.x += speed.x * dt;
    position.y += verticalSpeed * dt;
    position.z += speed.z * dt;
    transform()->set_position(position);
    return isGrounded;
}

}  // namespace eng
