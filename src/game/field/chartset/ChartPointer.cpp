/*
 * Moves the pointer from one of two sources per step: mouse movement replaces the position, and
 * only without it do held directions shift the position, so a resting mouse does not pull it back.
 */
#include "game/field/chartset/ChartPointer.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

namespace game {

void ChartPointer::SetCamera(eng::Camera* camera) {
    camera_ = camera;
}

void ChartPointer::Step(float deltaSeconds) {
    const eng::Vector3 mouse = eng::Input::mousePosition();
    // The first step only records the mouse, so the zeroed lastMouse_ never counts as movement.
    const bool moved = mouseSeen_ && (mouse.x != lastMouse_.x || mouse.y != lastMouse_.y);
    lastMouse_ = mouse;
    mouseSeen_ = true;
    if (moved) {
        const eng::Vector3 world = camera_ ? camera_->ScreenToWorldPoint(mouse) : mouse;
        position_ = {world.x, world.y};
        return;
    }
    if (!InputManager::HasInstance())
        return;
    InputManager& input = *InputManager::Instance();
    // A step of 0.02 s gives 4.8 units.
    const float step = kStepPerSecond * deltaSeconds;
    if (input.IsHeld(InputAction::Left))
        position_.x -= step;
    if (input.IsHeld(InputAction::Right))
        position_.x += step;
    if (input.IsHeld(InputAction::Up))
        position_.y += step;
    if (input.IsHeld(InputAction::Down))
        position_.y -= step;
}

}  // namespace game
