/*
 * Answers input queries from the shared input state: keys and mouse buttons from its held, down
 * and up tables, axes from held keys or stored smoothed values, touches from its list. Mouse
 * buttons are turned into key codes and take the key path. While the state's suppressed flag is
 * set, keys read as released and axes as 0, but mouse position, wheel delta, touches and joystick
 * names are still reported.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/input/InputState.h"

namespace eng {

namespace {

// Index of a declared key code, or -1 for values outside the table (which are never held).
int Index(KeyCode key) {
    const auto value = static_cast<std::int32_t>(key);
    return value >= 0 && value <= kMaxKeyCode ? value : -1;
}

// The key is checked before the table is touched, so a code outside 0..kMaxKeyCode reads as false
// rather than indexing past the array.
bool Read(const std::array<bool, kMaxKeyCode + 1>& table, KeyCode key) {
    const detail::InputState& s = detail::CurrentInputState();
    const int i = Index(key);
    return i >= 0 && !s.suppressed && table[static_cast<std::size_t>(i)];
}

// Relies on the mouse codes being consecutive: button 2 is Mouse0 + 2.
KeyCode MouseKey(int button) {
    if (button < 0 || button > 6)
        throw ArgumentException("Invalid mouse button index " + std::to_string(button) + " (0 to 6)");
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return Read(detail::CurrentInputState().held, key);
}
bool Input::GetKeyDown(KeyCode key) {
    return Read(detail::CurrentInputState().down, key);
}
bool Input::GetKeyUp(KeyCode key) {
    return Read(detail::CurrentInputState().up, key);
}

std::string Input::inputString() {
    // The order must match the key codes from Keypad0 to KeypadEquals, since the distance from
    // Keypad0 is the index: 10 gives '.', 15 the line feed.
    static constexpr char kKeypad[] = "0123456789./*-+\n=";
    std::string typed;
    if (GetKeyDown(KeyCode::Backspace))
        typed += '\b';
    if (GetKeyDown(KeyCode::Return))
        typed += '\n';
    // These codes are cast straight to characters, so their values must equal the character codes.
    for (int code = static_cast<int>(KeyCode::Space); code <= static_cast<int>(KeyCode::Tilde); ++code)
        if (GetKeyDown(static_cast<KeyCode>(code)))
            typed += static_cast<char>(code);
    for (int code = static_cast<int>(KeyCode::Keypad0); code <= static_cast<int>(KeyCode::KeypadEquals);
         ++code)
        if (GetKeyDown(static_cast<KeyCode>(code)))
            typed += kKeypad[code - static_cast<int>(KeyCode::Keypad0)];
    return typed;
}

bool Input::GetMouseButton(int button) {
    return GetKey(MouseKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseKey(button));
}

Vector3 Input::mousePosition() {
    return detail::CurrentInputState().mousePosition;
}
Vector2 Input::mouseScrollDelta() {
    return detail::CurrentInputState().scrollDelta;
}

float Input::GetAxis(std::string_view axisName) {
    const detail::InputState& s = detail::CurrentInputState();
    if (axisName == "Horizontal")
        return s.suppressed ? 0.0f : s.horizontal;
    if (axisName == "Vertical")
        return s.suppressed ? 0.0f : s.vertical;
    // Takes the wheel, which has no smoothed value, and lets an unknown name throw.
    return GetAxisRaw(axisName);
}

// Opposite keys cancel: D and LeftArrow held together give 1 - 1 = 0. An unknown name throws even
// while input is suppressed, because the flag is looked at last.
float Input::GetAxisRaw(std::string_view axisName) {
    const detail::InputState& s = detail::CurrentInputState();
    const auto key = [&s](KeyCode k) { return s.held[static_cast<std::size_t>(k)]; };
    float value = 0.0f;
    if (axisName == "Horizontal") {
        value = (key(KeyCode::RightArrow) || key(KeyCode::D) ? 1.0f : 0.0f) -
                (key(KeyCode::LeftArrow) || key(KeyCode::A) ? 1.0f : 0.0f);
    } else if (axisName == "Vertical") {
        value = (key(KeyCode::UpArrow) || key(KeyCode::W) ? 1.0f : 0.0f) -
                (key(KeyCode::DownArrow) || key(KeyCode::S) ? 1.0f : 0.0f);
    } else if (axisName == "Mouse ScrollWheel") {
        value = s.scrollDelta.y * 0.1f;
    } else {
        throw ArgumentException("Input axis '" + std::string(axisName) + "' is not set up");
    }
    return s.suppressed ? 0.0f : value;
}

bool Input::anyKey() {
    const detail::InputState& s = detail::CurrentInputState();
    if (s.suppressed)
        return false;
    for (bool h : s.held)
        if (h)
            return true;
    return false;
}

bool Input::anyKeyDown() {
    const detail::InputState& s = detail::CurrentInputState();
    if (s.suppressed)
        return false;
    for (bool d : s.down)
        if (d)
            return true;
    return false;
}

int Input::touchCount() {
    return static_cast<int>(detail::CurrentInputState().touches.size());
}

Touch Input::GetTouch(int index) {
    const std::vector<Touch>& touches = detail::CurrentInputState().touches;
    if (index < 0 || index >= static_cast<int>(touches.size()))
        throw IndexOutOfRangeException("Touch index " + std::to_string(index) + " is outside the " +
                                       std::to_string(touches.size()) + " touches of this frame");
    return touches[static_cast<std::size_t>(index)];
}

std::vector<std::string> Input::GetJoystickNames() {
    return detail::CurrentInputState().joystickNames;
}

// The key tables stay untouched behind the flag. The smoothed values are cleared as well, so the
// old ones do not come back once the flag is dropped.
void Input::ResetInputAxes() {
    detail::InputState& s = detail::CurrentInputState();
    s.suppressed = true;
    s.horizontal = 0.0f;
    s.vertical = 0.0f;
}

}  // namespace eng
