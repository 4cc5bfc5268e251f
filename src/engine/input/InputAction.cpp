/*
 * Reads an action's value by asking the connected pad for each of its controls and keeping the
 * strongest.
 */
#include "engine/input/InputAction.h"

#include "engine/input/Gamepad.h"

namespace eng {

InputAction::InputAction(std::string name, std::vector<std::string> controls)
    : name_(std::move(name)), controls_(std::move(controls)) {}

template <>
Vector2 InputAction::ReadValue<Vector2>() const {
    const Gamepad* pad = Gamepad::current();
    if (pad == nullptr)
        return {};
    Vector2 best{};
    for (const std::string& control : controls_) {
        const Vector2 v = pad->ReadStick(control);
        // Strictly greater, so the first listed control wins a tie.
        if (v.sqrMagnitude() > best.sqrMagnitude())
            best = v;
    }
    return best;
}

template <>
float InputAction::ReadValue<float>() const {
    const Gamepad* pad = Gamepad::current();
    if (pad == nullptr)
        return 0.0f;
    float best = 0.0f;
    for (const std::string& control : controls_) {
        const Vector2 v = pad->ReadStick(control);
        // A button control carries its value in x alone; a stick reads as its length.
        const float value = v.y == 0.0f ? v.x : v.magnitude();
        // Squares are compared because a value can be negative: -0.8 beats 0.5, as 0.64 > 0.25,
        // and keeps its sign.
        if (value * value > best * best)
            best = value;
    }
    return best;
}

}  // namespace eng
