#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

namespace eng::detail {

// The running engine's device state, behind Input, Cursor, Gamepad and InputScript::Current. Engine-internal.
struct InputState {
    // Hooks ApplyFrame into the input phase of the engine that is running now.
    InputState();

    // Evaluates the script for the new frame and computes the edges against the previous frame.
    void ApplyFrame();

    InputScript script;
    InputScript::FrameState frame;  // the script's view of the current frame
    std::array<bool, kMaxKeyCode + 1> held{};
    std::array<bool, kMaxKeyCode + 1> down{};
    std::array<bool, kMaxKeyCode + 1> up{};
    // Set by ResetInputAxes: keys and axes read as released until the next frame's input phase.
    bool suppressed = false;
    Vector3 mousePosition{};
    Vector2 scrollDelta{};
    std::vector<std::string> joystickNames;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    bool cursorVisible = true;
    Gamepad gamepad;
    // This frame's touches, in the device's order (see Input::touchCount).
    std::vector<Touch> touches;
};

InputState& CurrentInputState();

}  // namespace eng::detail
