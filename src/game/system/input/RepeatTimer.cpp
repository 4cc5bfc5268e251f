#include "game/system/input/RepeatTimer.h"

#include "engine/core/Time.h"

namespace game {

void RepeatTimer::Reset() {
    shrink_ = 0.0f;
    elapsed_ = 0.0f;
}

void RepeatTimer::Tick(const std::function<void()>& onStep, float start, float step, float floor) {
    elapsed_ += eng::Time::deltaTime();
    float interval = start - shrink_;
    // With start 0 the floor is not applied, so a fresh press fires whatever the frame time.
    if (floor >= interval && start != 0.0f)
        interval = floor;
    if (elapsed_ >= interval) {
        if (onStep)
            onStep();
        elapsed_ = 0.0f;
    }
    shrink_ += step;
}

void RepeatTimer::TickMenu(bool pressedNow, const std::function<void()>& onStep) {
    if (pressedNow)
        Reset();
    Tick(onStep, pressedNow ? 0.0f : kStartInterval, kShrinkStep, kFloor);
}

}  // namespace game
