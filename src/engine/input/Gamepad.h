#pragma once

#include <string_view>

#include "engine/math/Vector.h"

namespace eng {

// The game pad of the input-system package: present only while the input script has one connected.
class Gamepad {
public:
    // The connected pad, or null.
    static Gamepad* current();

    // The value of a button control (0 when not pressed or unknown) and of a two-axis control.
    float ReadButton(std::string_view control) const;
    Vector2 ReadStick(std::string_view control) const;
};

}  // namespace eng
