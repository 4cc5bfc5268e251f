/*
 * Swings a transform's x around a kept position, using frame time. Start records the position and
 * settings, Update counts periods and pauses, and Stop puts the recorded position back.
 */
#include "game/core/ShakeWidget.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void ShakeWidget::Start(float period, float amplitude, float pause, std::int32_t cycleCount) {
    // A restart mid-swing first returns to the kept position; otherwise the displaced x would be
    // recorded below as the new centre.
    if (active_) {
        transform()->set_localPosition(kept_);
        oneSided = false;
    }
    active_ = true;
    phaseTimer_ = 0.0f;
    pauseTimer_ = 0.0f;
    cyclesDone_ = 0;
    period_ = period;
    amplitude_ = amplitude;
    pause_ = pause;
    cycleCount_ = cycleCount;
    kept_ = transform()->localPosition();
}

void ShakeWidget::Stop() {
    active_ = false;
    transform()->set_localPosition(kept_);
    oneSided = false;
}

void ShakeWidget::SetX(float x) {
    eng::Vector3 position = transform()->localPosition();
    position.x = x;
    transform()->set_localPosition(position);
}

void ShakeWidget::Update() {
    if (!active_)
        return;
    const float delta = eng::Time::deltaTime();
    if (cycleCount_ > 0 && cyclesDone_ >= cycleCount_) {
        SetX(kept_.x);
        pauseTimer_ += delta;
        if (pauseTimer_ >= pause_) {
            pauseTimer_ = 0.0f;
            cyclesDone_ = 0;
        }
        return;
    }
    phaseTimer_ += delta;
    // With a kept x of 10, an amplitude of 5 and a period of 1 s, x is 15 until 0.5 s, then 5, or
    // 10 when one-sided.
    if (phaseTimer_ < period_ * 0.5f)
        SetX(kept_.x + amplitude_);
    else
        SetX(oneSided ? kept_.x : kept_.x - amplitude_);
    if (phaseTimer_ >= period_) {
        // Time beyond the period is dropped, so every period starts from zero.
        phaseTimer_ = 0.0f;
        ++cyclesDone_;
    }
}

}  // namespace game
