/*
 * Derives elapsed time from the engine clock and a stored start time, so nothing needs updating
 * per frame.
 */
#include "game/core/curves/PausableTimer.h"

#include "engine/core/Time.h"

namespace game {

double PausableTimer::Now() {
    return static_cast<double>(eng::Time::time());
}

void PausableTimer::Start(double duration, double alreadyElapsed) {
    duration_ = duration;
    // A start in the past makes the given time count as already played.
    startTime_ = Now() - alreadyElapsed;
    started_ = true;
}

void PausableTimer::Clear() {
    startTime_ = 0.0;
    duration_ = 0.0;
    pauseTime_ = 0.0;
    started_ = false;
    paused_ = false;
}

double PausableTimer::GetElapsed() const {
    if (!started_)
        return 0.0;
    const double now = Now();
    double elapsed = now - startTime_;
    // Here now cancels out: started at 10 and paused at 13, the timer stays at 3.
    if (paused_)
        elapsed -= now - pauseTime_;
    return elapsed;
}

bool PausableTimer::IsPaused() const {
    return IsSet() && !IsFinished() && paused_;
}

void PausableTimer::SetPaused(bool pause) {
    if (!IsSet() || GetElapsed() >= duration_)
        return;
    if (pause == paused_)
        return;
    if (pause) {
        pauseTime_ = Now();
    } else {
        // Continuing that example, resuming at 20 moves the start to 17, so elapsed is 3 again.
        startTime_ += Now() - pauseTime_;
        pauseTime_ = 0.0;
    }
    paused_ = pause;
}

}  // namespace game
