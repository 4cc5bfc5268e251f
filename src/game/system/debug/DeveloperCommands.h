#pragma once

#include <cstdint>

namespace game {

// The developer tools' one-line commands that act on the game-wide services: the platform statistics, the
// stored web-request preferences and the main countdown. Each does nothing when its service is not there.
// Main thread only.
class DeveloperCommands {
public:
    static constexpr float kTimeLimitSeconds = 180.0f;
    // The mode context the field's timers count in.
    static constexpr std::int32_t kTimeLimitContext = 3;

    // Resets every statistic and achievement and asks for the current ones again; answers that request's
    // result (false without a platform service).
    static bool ResetStatistics();
    // The web-request time stamp goes back to the earliest date and its value to the empty text, each saved
    // at once.
    static void ResetWebPreferences();
    // Resumes the held countdown where it stands; without one starts a fresh 180-second countdown at 0.
    static void StartOrResumeTimeLimit();
    // Pauses the held countdown; nothing without one.
    static void PauseTimeLimit();
};

}  // namespace game
