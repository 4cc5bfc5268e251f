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

std::int32_t CountKeys::HeldStep() {
    if (Held(InputAction::Left))
        return -1;
    return Held(InputAction::Right) ? 1 : 0;
}

}  // namespace game
