#pragma once

#include <functional>

namespace game {

// The start of a new game that the title's starters share: the progress wiped and the new game set up, the
// music and the screen faded out (2 s, and to black in 0.5 s) and the start map asked for from the field
// location. Main thread only.
class NewGameStartSequence {
public:
    static constexpr float kMusicFadeSeconds = 2.0f;
    static constexpr float kCoverSeconds = 0.5f;

    NewGameStartSequence() = delete;

    // The progress wiped, the new game set up and the encounter pool started over from the new location's
    // flags. Throws what the set-up throws (the pool is then left as it was).
    static void ResetProgress();
    // The whole sequence; the starter stops the music its own way. False, with the error reported, when the
    // set-up failed (nothing faded, no map asked for) or the start map could not be asked for.
    static bool Begin(const std::function<void(float)>& stopMusic);
};

}  // namespace game
