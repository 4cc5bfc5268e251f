#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace eng {

// The phase of one touch contact in the current frame.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// One touch contact as the device reports it this frame: the finger id stays the same while the finger is
// down, the position is in screen pixels.
struct Touch {
    std::int32_t fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
};

}  // namespace eng
