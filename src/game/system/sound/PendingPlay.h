#pragma once

#include <cstdint>

namespace game {

// The play values of a playback waiting for its bank, and what to do once the bank is there.
struct PendingPlay {
    static constexpr std::int32_t kPlay = 3;
    static constexpr std::int32_t kDrop = 4;        // stopped while waiting
    static constexpr std::int32_t kPlayPaused = 5;  // paused while waiting

    PendingPlay(float fade, float start, float panValue)
        : fadeSeconds(fade), startValue(start), pan(panValue) {}

    float fadeSeconds = 0.0f;
    float startValue = 0.0f;
    float pan = 0.0f;
    std::int32_t action = kPlay;
};

}  // namespace game
