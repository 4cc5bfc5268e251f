#pragma once

#include "engine/math/Vector.h"

namespace eng {

// What a pointer event hands the component it reaches: which button made it, which pointer (a touch's
// finger id; the mouse's buttons are -1 left, -2 right, -3 middle), where the pointer is now and where it
// went down, in screen pixels.
struct PointerEventData {
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    InputButton button = InputButton::Left;
    int pointerId = -1;
    Vector2 position{};
    Vector2 pressPosition{};
};

}  // namespace eng
