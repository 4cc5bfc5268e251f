#pragma once

#include <cstdint>

namespace game {

// A stopwatch on the engine's real-time clock (virtual in tests and in the host): an accumulated elapsed
// time, a running flag and the time it was started. Main thread only.
class Stopwatch {
public:
    // Nothing while running.
    void Start();
    // Adds the time since Start (never letting the total go below 0) and stops; nothing while stopped.
    void Stop();
    // Stopped, with nothing accumulated.
    void Reset();

    bool IsRunning() const { return running_; }
    // Seconds, including the running part.
    double GetElapsedSeconds() const;
    // Whole milliseconds, including the running part.
    std::int64_t GetElapsedMilliseconds() const;

private:
    double elapsed_ = 0.0;
    double startedAt_ = 0.0;
    bool running_ = false;
};

}  // namespace game
