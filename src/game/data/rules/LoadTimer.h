#pragma once

namespace game {

// Measures how long a loading step took, in scaled game time.
class LoadTimer {
public:
    static constexpr float kQuickSeconds = 3.0f;
    // What `duration` reads between a start and a stop: longer than any quick load.
    static constexpr float kRunning = 100.0f;

    void Start();
    // Answers the measured duration.
    float Stop();
    // Stopped and under three seconds.
    bool WasQuick() const { return stopped && duration < kQuickSeconds; }

    bool stopped = false;
    float startTime = 0.0f;
    float duration = 0.0f;
};

}  // namespace game
