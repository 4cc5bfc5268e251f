/*
 * Answers questions about time from the current engine's clock state, which is looked up afresh on
 * each call, so nothing is kept here between calls. Clocks are held in double and narrowed to
 * float on the way out, while the AsDouble readers return them whole. The setters write straight
 * into the same state.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace eng {

namespace {
TimeState& T() {
    return Engine::Current().time();
}
}  // namespace

float Time::deltaTime() {
    const TimeState& t = T();
    return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(T().unscaledDeltaTime);
}
float Time::time() {
    return static_cast<float>(T().time);
}
float Time::unscaledTime() {
    return static_cast<float>(T().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(T().realtimeSinceStartup);
}
float Time::fixedTime() {
    return static_cast<float>(T().fixedTime);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(T().fixedDeltaTime);
}
void Time::set_fixedDeltaTime(float value) {
    // Zero, negative and NaN values all fail the comparison and become 0.0001, so the step stays
    // above zero.
    T().fixedDeltaTime = value > 0.0001f ? value : 0.0001;
}
float Time::fixedUnscaledTime() {
    return static_cast<float>(T().fixedUnscaledTime);
}
float Time::timeScale() {
    return static_cast<float>(T().timeScale);
}
void Time::set_timeScale(float value) {
    if (value < 0.0f)
        throw ArgumentOutOfRangeException("Time scale must not be negative: " + std::to_string(value));
    T().timeScale = value;
}
float Time::maximumDeltaTime() {
    return static_cast<float>(T().maximumDeltaTime);
}
void Time::set_maximumDeltaTime(float value) {
    T().maximumDeltaTime = value;
}
int Time::frameCount() {
    return static_cast<int>(T().frameCount);
}
float Time::timeSinceLevelLoad() {
    const TimeState& t = T();
    // Subtracts in double and narrows afterwards: near 1000000 seconds neighbouring floats lie
    // 0.0625 apart, so a difference of 0.02 would be lost.
    return static_cast<float>(t.time - t.levelLoadTime);
}
double Time::timeAsDouble() {
    return T().time;
}
double Time::unscaledTimeAsDouble() {
    return T().unscaledTime;
}
double Time::realtimeSinceStartupAsDouble() {
    return T().realtimeSinceStartup;
}

}  // namespace eng
