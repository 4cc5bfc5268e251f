#pragma once

#include "engine/math/Vector.h"

namespace game {

// This frame's first pointer, as the field's touch handlers read it: the first touch when there is one (its
// phase gives the press, the release or the cancel, any other phase a hold), else the mouse's left button.
struct PrimaryPointer {
    eng::Vector2 position{0.0f, 0.0f};
    bool down = false;
    bool held = false;
    bool up = false;
    // The touch was cancelled (it also counts as up).
    bool cancelled = false;

    static PrimaryPointer Read();
};

}  // namespace game
