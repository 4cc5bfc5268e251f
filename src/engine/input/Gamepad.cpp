/*
 * Reads the pad's controls from the current frame of the shared input state.
 */
#include "engine/input/Gamepad.h"

#include "engine/input/InputState.h"

namespace eng {

Gamepad* Gamepad::current() {
    detail::InputState& s = detail::CurrentInputState();
    return s.frame.padConnected ? &s.gamepad : nullptr;
}

// A button's value lies in x. The lookup uses find, so asking for an unknown name does not add an
// entry.
float Gamepad::ReadButton(std::string_view control) const {
    const auto& controls = detail::CurrentInputState().frame.padControls;
    const auto it = controls.find(control);
    return it == controls.end() ? 0.0f : it->second.x;
}

Vector2 Gamepad::ReadStick(std::string_view control) const {
    const auto& controls = detail::CurrentInputState().frame.padControls;
    const auto it = controls.find(control);
    return it == controls.end() ? Vector2{} : it->second;
}

}  // namespace eng
