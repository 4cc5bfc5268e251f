/*
 * Sorts each click into the primary or secondary callback by comparing its button with the decide
 * action's mouse binding, looked up anew per click so that a rebinding takes effect at once.
 */
#include "game/system/input/ClickRelay.h"

#include <optional>

#include "engine/input/KeyCode.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

namespace game {

namespace {

// The first mouse binding of the decide action; none without an input manager or a mouse binding.
std::optional<InputBinding> DecideMouseBinding() {
    // Only the first mouse binding counts; a second one further down the list is not compared.
    for (const InputBinding& binding : InputManager::GetBindings(InputAction::Decide))
        if (binding.type == InputBinding::kTypeKey && binding.device == kKindMouse)
            return binding;
    return std::nullopt;
}

}  // namespace

void ClickRelay::OnPointerClick(const eng::PointerEventData& event) {
    using Button = eng::PointerEventData::InputButton;
    const std::optional<InputBinding> binding = DecideMouseBinding();
    const bool matches =
        binding.has_value() &&
        ((binding->keyCode == static_cast<int>(eng::KeyCode::Mouse0) && event.button == Button::Left) ||
         (binding->keyCode == static_cast<int>(eng::KeyCode::Mouse1) && event.button == Button::Right));
    if (matches) {
        InputManager::Instance()->GetKeySource().recentDevice = kKindMouse;
        // The callback with an argument takes precedence, and primaryAction is then not called.
        if (primaryWithArgument)
            primaryWithArgument(argument);
        else if (primaryAction)
            primaryAction();
    } else if (secondaryAction) {
        secondaryAction();
    }
    // A middle click never matches above, so secondaryAction runs first and middleAction after it.
    if (event.button == Button::Middle && middleAction)
        middleAction();
}

}  // namespace game
