#pragma once

#include <functional>

namespace game {

// Turns a held button into repeated steps that come faster the longer it is held: ticked once per frame, it
// fires when the time since the previous step reaches the start interval less the shrink accumulated so far
// (never below the floor, unless the start interval is 0). Menus reset it and pass start 0 on the frame of a
// press, so the first step fires at once; on other frames they pass 0.23 s, a shrink step of 0.0035 s per
// frame and a floor of 0.05 s.
class RepeatTimer {
public:
    static constexpr float kStartInterval = 0.23f;
    static constexpr float kShrinkStep = 0.0035f;
    static constexpr float kFloor = 0.05f;

    RepeatTimer() = default;

    // Zeroes the shrink and the elapsed time. (Callers' Clear.)
    void Reset();
    // Advances by the frame's delta time and calls the step (when given) when due; the shrink grows by `step`
    // on every call, fired or not.
    void Tick(const std::function<void()>& onStep, float start, float step, float floor);
    // A menu's step for the frame: on the frame of a press it resets and steps at once; on other frames it
    // repeats with the menus' start interval, shrink step and floor.
    void TickMenu(bool pressedNow, const std::function<void()>& onStep);

    float shrink() const { return shrink_; }
    float elapsed() const { return elapsed_; }

private:
    float shrink_ = 0.0f;
    float elapsed_ = 0.0f;
};

}  // namespace game
