/*
 * Moves a marker by its velocity each frame, then runs the derived marker's hook, which therefore
 * sees the new position.
 */
#include "game/ui/managers/MovingScreenEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void MovingScreenEntity::SetVelocity(const eng::Vector2& value) {
    velocity = value;
    // Stays set once raised: a later zero velocity stops the marker without clearing it.
    if (value.x != 0.0f || value.y != 0.0f)
        moved = true;
}

eng::Vector2 MovingScreenEntity::DirectionToward(const eng::Vector2& point) const {
    const eng::Vector3 here = transform()->position();
    eng::Vector2 direction(point.x - here.x, horizontalOnly ? 0.0f : point.y - here.y);
    // Also keeps a zero vector away from normalized().
    if (direction.magnitude() < kDeadLength)
        return {0.0f, 0.0f};
    return direction.normalized();
}

eng::Vector2 MovingScreenEntity::GetFacingPoint() const {
    return velocity;
}

void MovingScreenEntity::MoveStep() {
    if (velocity.x == 0.0f && velocity.y == 0.0f)
        return;
    // Velocity (1, 0) at speed 120 moves 2.4 units in a 0.02 second frame.
    const float step = speed * eng::Time::deltaTime();
    eng::Vector3 position = transform()->localPosition();
    position.x += velocity.x * step;
    position.y += velocity.y * step;
    transform()->set_localPosition(position);
}

void MovingScreenEntity::Update() {
    MoveStep();
    MarkerTick();
}

}  // namespace game
