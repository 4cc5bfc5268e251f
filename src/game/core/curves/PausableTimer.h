#pragma once

#include "game/core/curves/TimeSource.h"

namespace game {

// Measures a duration against the engine's scaled game time; pausing and resuming keep the elapsed time.
// A cleared timer counts as finished (its elapsed 0 reaches its duration 0) but not as set: test
// IsSet() && IsFinished() for "ran to its end".
class PausableTimer final : public TimeSource {
public:
    PausableTimer() = default;

    void Start(double duration, double alreadyElapsed) override;
    void Clear() override;
    bool IsSet() const override { return duration_ > 0.0; }
    // 0 when never started; the paused span is not counted.
    double GetElapsed() const override;
    bool IsFinished() const override { return GetElapsed() >= duration_; }
    bool IsPaused() const override;
    // Does nothing unless set and not finished, or when already in the asked state.
    void SetPaused(bool pause) override;

private:
    static double Now();

    // Moved forward by every pause.
    double startTime_ = 0.0;
    double duration_ = 0.0;
    double pauseTime_ = 0.0;
    // Kept apart from the times: a timer started or paused at game time 0 has started or paused all the same.
    bool started_ = false;
    bool paused_ = false;
};

}  // namespace game
