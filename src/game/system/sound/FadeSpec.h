#pragma once

#include <cstdint>

namespace game {

// A fade handed to a playback: three values and a mode (3 unless set).
struct FadeSpec {
    float from = 0.0f;
    float to = 0.0f;
    float seconds = 0.0f;
    std::int32_t mode = 3;
};

}  // namespace game
