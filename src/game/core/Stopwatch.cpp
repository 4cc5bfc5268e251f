/*
 * Sums the stretches between Start and Stop on the engine's real-time clock; the getters add the
 * stretch still open without changing any state.
 */
#include "game/core/Stopwatch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace game {

void Stopwatch::Start() {
    if (running_)
        return;
    startedAt_ = eng::Time::realtimeSinceStartupAsDouble();
    running_ = true;
}

void Stopwatch::Stop() {
    if (!running_)
        return;
    elapsed_ = std::max(0.0, elapsed_ + (eng::Time::realtimeSinceStartupAsDouble() - startedAt_));
    running_ = false;
}

void Stopwatch::Reset() {
    elapsed_ = 0.0;
    running_ = false;
}

double Stopwatch::GetElapsedSeconds() const {
    if (!running_)
        return elapsed_;
    return std::max(0.0, elapsed_ + (eng::Time::realtimeSinceStartupAsDouble() - startedAt_));
}

std::int64_t Stopwatch::GetElapsedMilliseconds() const {
    // The small addend keeps rounding error from losing a millisecond: a product of
    // 28.999999999999996 gives 29, while 28.9 still gives 28.
    return static_cast<std::int64_t>(std::floor(GetElapsedSeconds() * 1000.0 + 1e-9));
}

}  // namespace game
