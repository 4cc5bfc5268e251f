#pragma once

namespace game {

// A countdown in seconds: elapsed time grows by each advance until it passes the limit, then the countdown
// stays expired (elapsed held at the limit) until it is reset.
class TimeLimit {
public:
    TimeLimit() = default;
    explicit TimeLimit(float seconds) : limit_(seconds) {}

    // Adds dt unless expired or paused; answers true on the advance that takes elapsed past the limit.
    // Reaching the limit exactly is not yet past it.
    bool Advance(float dt);
    void Reset() {
        elapsed_ = 0.0f;
        expired_ = false;
    }
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }

    float GetLimit() const { return limit_; }
    float GetElapsed() const { return elapsed_; }
    void SetElapsed(float seconds) { elapsed_ = seconds; }
    bool IsExpired() const { return expired_; }
    bool IsPaused() const { return paused_; }

    // The limit less the time run, not clamped (0 once expired).
    float GetRemainingSeconds() const { return limit_ - elapsed_; }

    // The time left, never below 0, in whole minutes and seconds.
    struct Remaining {
        int minutes = 0;
        int seconds = 0;
    };
    Remaining GetRemaining() const;

private:
    float limit_ = 0.0f;
    float elapsed_ = 0.0f;
    bool expired_ = false;
    bool paused_ = false;
};

}  // namespace game
