#pragma once

#include <cstdint>

namespace game {

// Where a playback is: made, waiting for its bank, started this frame, playing, finished or paused. The last
// three follow the engine's state of the sound.
enum class PlaybackState : std::int32_t {
    Created = 0,
    WaitingForBank = 1,
    Started = 2,
    Playing = 3,
    Finished = 4,
    Paused = 5,
};

}  // namespace game
