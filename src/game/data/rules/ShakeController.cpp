/*
 * Runs a two-state machine that turns a pattern's amplitude and random jitter into an offset,
 * which Update passes to the receiver each frame. Initialize must come first: Start, Stop and
 * SetReceiver throw without the state machine, while Update just returns.
 */
#include "game/data/rules/ShakeController.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/platform/DateTime.h"

namespace game {

void ShakeController::Initialize() {
    amplitude = eng::Vector2{};
    offset = eng::Vector2{};
    jitter = eng::Vector2{};
    interval = 0.0f;
    scale = 1.0f;
    receiver = nullptr;
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(kStill, [this] { EnterStill(); });
    states_->AddState(
        kShaking, [this] { EnterShaking(); }, [this] { UpdateShaking(); });
}

void ShakeController::SetReceiver(Receiver value) {
    receiver = std::move(value);
    // The receiver is stored before stopping, so that entering the still state hands the zero
    // offset to the new receiver, not the old one.
    Stop();
}

void ShakeController::Start(std::int32_t pattern, float seconds) {
    // Both values must be set before the state change, because EnterShaking reads the pattern key.
    patternKey = pattern;
    interval = seconds;
    States().ChangeState(kShaking);
}

void ShakeController::Stop() {
    States().ChangeState(kStill);
}

StateMachine<std::int32_t>& ShakeController::States() {
    if (!states_)
        throw eng::InvalidOperationException("The shake controller is used before Initialize");
    return *states_;
}

void ShakeController::Update() {
    if (!states_)
        return;
    states_->Update();
    if (receiver)
        receiver(offset.x, offset.y);
}

void ShakeController::OnDestroy() {
    if (states_)
        states_->ClearStates();
    MonoSingleton::OnDestroy();
}

void ShakeController::EnterStill() {
    offset = eng::Vector2{};
    if (receiver)
        receiver(0.0f, 0.0f);
}

void ShakeController::EnterShaking() {
    if (patternKey < 0 || patternKey >= static_cast<std::int32_t>(kPatterns.size()))
        throw eng::IndexOutOfRangeException("There is no shake pattern " + std::to_string(patternKey));
    amplitude = kPatterns[static_cast<std::size_t>(patternKey)];
    offset = eng::Vector2{};
    jitter = eng::Vector2{};
    // Entering the shake puts the scale back to 1, so a SetScale meant for this shake has to
    // follow Start.
    scale = 1.0f;
    elapsed = 0.0f;
    eng::Random::InitState(eng::DateTime::Now().millisecond());
}

void ShakeController::UpdateShaking() {
    const float delta = eng::Time::deltaTime();
    if (delta == 0.0f)
        return;
    elapsed += delta;
    // The interval must be exceeded, not just reached. With 0.05 and frames of 0.02 seconds, the
    // third frame (0.06) makes the step, and the surplus 0.01 is dropped.
    if (elapsed <= interval)
        return;
    elapsed = 0.0f;
    jitter.x = NextJitter(jitter.x);
    jitter.y = NextJitter(jitter.y);
    // Pattern 1 has amplitude (4, 1); with jitter (0.5, -0.25) and scale 1 the offset is (2,
    // -0.25).
    offset = eng::Vector2{amplitude.x * jitter.x * scale, amplitude.y * jitter.y * scale};
}

// Jitter starts at 0 and both branches draw within -1 to 1, so the offset never exceeds amplitude
// times scale on either axis.
float ShakeController::NextJitter(float current) {
    // Each step swings to the other side of the last one, so the offset keeps crossing the rest position.
    return current <= 0.0f ? eng::Random::Range(current, 1.0f) : eng::Random::Range(-1.0f, current);
}

}  // namespace game
