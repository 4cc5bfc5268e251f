#include "game/field/view/FieldInputRelay.h"

#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

namespace game {

bool FieldInputRelay::IsPressed(const InputAction* action) const {
    if (!inputEnabled_ || action == nullptr || !InputManager::HasInstance())
        return false;
    InputManager& input = *InputManager::Instance();
    // The engine has no pointer over an interface element to rule the mouse-button bindings out.
    return input.IsInput(*action, kRepeatSource, true) || input.IsInput(*action);
}

bool FieldInputRelay::IsHeld(const InputAction* action) const {
    if (!inputEnabled_ || action == nullptr || !InputManager::HasInstance())
        return false;
    return InputManager::Instance()->IsHeld(*action);
}

eng::Vector2 FieldInputRelay::GetMoveVector() {
    eng::Vector2 v{0.0f, 0.0f};
    if (!InputManager::HasInstance())
        return v;
    InputManager& input = *InputManager::Instance();
    if (input.IsHeld(InputAction::Left))
        v.x -= 1.0f;
    if (input.IsHeld(InputAction::Right))
        v.x += 1.0f;
    if (input.IsHeld(InputAction::Up))
        v.y += 1.0f;
    if (input.IsHeld(InputAction::Down))
        v.y -= 1.0f;
    return v;
}

void FieldInputRelay::UpdateMovementInput() {
    if (!inputEnabled_)
        return;
    const eng::Vector2 v = GetMoveVector();
    if ((v.x != 0.0f || v.y != 0.0f) && onMove)
        onMove(v);
}

}  // namespace game
