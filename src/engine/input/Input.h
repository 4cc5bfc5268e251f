#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

namespace eng {

// The engine's legacy input queries over the current frame's device state (see InputScript). Keys, mouse
// buttons (Mouse0 ..) and joystick buttons are all key codes. "Down" and "Up" hold on the one frame on which
// the key went down or up.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Mouse button 0 is the left button (Mouse0), 1 the right, 2 the middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static Vector3 mousePosition();
    // Wheel notches turned this frame, in y.
    static Vector2 mouseScrollDelta();

    // The axes of the input settings: "Horizontal" and "Vertical" (arrow keys and A/D, W/S: the raw value is
    // -1, 0 or 1, the smoothed one moves towards it by 3 per second, snapping through 0 on a reversal, and
    // falls back by 3 per second when released) and "Mouse ScrollWheel" (0.1 per notch this frame).
    // Throws ArgumentException naming an axis that is not set up.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);

    // The characters typed this frame, one per key that went down, in key-code order: the printable keys
    // their own character (letters lower case), the keypad's digits and signs theirs, Backspace '\b' and
    // Return or Enter '\n'.
    static std::string inputString();

    // Some key or button held, or gone down this frame.
    static bool anyKey();
    static bool anyKeyDown();

    static std::vector<std::string> GetJoystickNames();
    // The touches of this frame, in the order the device lists them (see InputScript's touch lines): a
    // contact is listed from the frame its finger goes down to the frame it ends, then no more.
    static int touchCount();
    // Throws IndexOutOfRangeException for an index outside 0 .. touchCount - 1.
    static Touch GetTouch(int index);

    // Every axis reads 0 and every key reads released until the next frame.
    static void ResetInputAxes();
};

}  // namespace eng
