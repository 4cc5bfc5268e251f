/*
 * Moves a transform between fixed offsets on frame time. Start records the base and clears the
 * counters; Update then passes each frame to Step, which lets PauseStep hold the rest between
 * cycles before it advances the swing and tells the follower the offset.
 */
#include "game/core/HorizontalShaker.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void HorizontalShaker::Start(float swingPeriod, std::int32_t offset, float pause, std::int32_t cycleCount) {
    // Restores the base before it is read again below; taken mid-swing, base 100 with amplitude 5
    // would become 105.
    if (shaking) {
        shaking = false;
        transform()->set_localPosition(basePosition);
        oneSided = false;
    }
    shaking = true;
    swingTime = 0.0f;
    pauseTime = 0.0f;
    swingsDone = 0.0f;
    period = swingPeriod;
    pauseDuration = pause;
    amplitude = offset;
    swingsPerCycle = static_cast<float>(cycleCount);
    basePosition = transform()->localPosition();
}

void HorizontalShaker::Stop() {
    shaking = false;
    transform()->set_localPosition(basePosition);
    oneSided = false;
}

void HorizontalShaker::SetX(float x) {
    eng::Vector3 position = transform()->localPosition();
    position.x = x;
    transform()->set_localPosition(position);
}

bool HorizontalShaker::PauseStep(float dt) {
    if (swingsPerCycle <= 0.0f || swingsDone < swingsPerCycle)
        return false;
    pauseTime += dt;
    if (pauseTime < pauseDuration) {
        SetX(basePosition.x);
        return true;
    }
    swingTime = 0.0f;
    pauseTime = 0.0f;
    swingsDone = 0.0f;
    return false;
}

bool HorizontalShaker::UpdatePause() {
    return PauseStep(eng::Time::deltaTime());
}

void HorizontalShaker::Update() {
    Step(eng::Time::deltaTime());
}

void HorizontalShaker::Step(float dt) {
    if (!shaking)
        return;
    // The frame a pause ends goes on with the swing at once.
    if (PauseStep(dt))
        return;
    swingTime += dt;
    const auto offset = static_cast<float>(amplitude);
    float x = basePosition.x + offset;
    // With base 100, amplitude 5 and period 0.2, x is 105 before 0.1 and then 95, or 100 when
    // one-sided.
    if (swingTime >= period * 0.5f)
        x = oneSided ? basePosition.x : basePosition.x - offset;
    // Time beyond the period is dropped, so one long frame counts as one swing.
    if (swingTime >= period) {
        swingsDone += 1.0f;
        swingTime = 0.0f;
    }
    SetX(x);
    if (follower)
        follower->Apply(x - basePosition.x);
}

}  // namespace game
