/*
 * Answers key questions for the count pickers by asking the input manager, testing first that one
 * exists so Instance() is not called without it.
 */
#include "game/menu/owned/CountKeys.h"

#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

namespace game {

bool CountKeys::Pressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}

bool CountKeys::Held(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}

bool CountKeys::AnyDirectionPressed() {
    return Pressed(InputAction::Up) || Pressed(InputAction::Down) || Pressed(InputAction::Left) ||
           Pressed(InputAction::Right);
}

// Left is tested first, so with both keys held one call runs decrease alone. The callback chosen
// must not be empty, since calling an empty std::function throws.
bool CountKeys::StepHeld(const std::function<void()>& decrease, const std::function<void()>& increase) {
    if (Held(InputAction::Left))
        decrease();
    else if (Held(InputAction::Right))
        increase();
    else
        return false;
    return true;
}

}  // namespace game
