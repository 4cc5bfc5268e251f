#pragma once

#include <cstdint>
#include <string>

namespace game {

// One track of the music player, as the track list reads it from its master record.
struct MusicTrackInfo {
    std::string title;
    std::int32_t musicId = 0;
    // Seconds.
    std::int32_t duration = 0;
    // Ended by a fade-out from fadeStart rather than by its duration.
    bool fadeOut = false;
    // Seconds; five before the end.
    std::int32_t fadeStart = 0;
};

}  // namespace game
