/*
 * Hooks Toggle to the button's click in Start; the target's own active flag is the only state
 * consulted.
 */
#include "game/core/ToggleButton.h"

#include "game/core/UiExtensions.h"

namespace game {

void ToggleButton::Start() {
    if (button)
        button->onClick.AddListener([this] { Toggle(); });
}

void ToggleButton::Toggle() {
    if (target)
        UiExtensions::SetObjectActive(target.get(), !target->activeSelf());
}

}  // namespace game
