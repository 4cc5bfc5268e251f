#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/math/Vector.h"
#include "game/core/MonoSingleton.h"
#include "game/core/StateMachine.h"

namespace game {

// Makes a jittering offset and hands it every frame to one receiver (which moves a camera or a screen layer
// by it). State 0 is still, state 1 shakes by a pattern of the table below, taking a new random jitter each
// time `interval` seconds of scaled time have passed. Starting a shake reseeds the engine's random generator
// from the clock's millisecond, as every seeded roll of the game does. Main thread only.
class ShakeController : public MonoSingleton<ShakeController> {
public:
    using Receiver = std::function<void(float, float)>;

    static constexpr std::int32_t kStill = 0;
    static constexpr std::int32_t kShaking = 1;
    // Amplitude (x, y) by pattern key 0-5.
    static constexpr std::array<eng::Vector2, 6> kPatterns{
        eng::Vector2{2.0f, 0.0f}, eng::Vector2{4.0f, 1.0f}, eng::Vector2{0.0f, 2.0f},
        eng::Vector2{1.0f, 4.0f}, eng::Vector2{2.0f, 2.0f}, eng::Vector2{4.0f, 4.0f}};

    // Zeroes the vectors, scale 1, no receiver; builds the two states (without entering one).
    void Initialize();
    // Stores the receiver and stops the shake.
    void SetReceiver(Receiver receiver);
    // A pattern key outside 0-5 is an IndexOutOfRangeException once the shake starts.
    void Start(std::int32_t pattern, float seconds);
    // The life-cycle Start stays visible beside the shake's own.
    using MonoSingleton<ShakeController>::Start;
    void Stop();
    // Taken into account from the next jitter step.
    void SetScale(float value) { scale = value; }

    // Runs the state's update, then hands the offset to the receiver when there is one.
    void Update() override;
    void OnDestroy() override;

    std::int32_t CurrentState() const { return states_ ? states_->CurrentKey() : kStill; }

    Receiver receiver;
    std::int32_t patternKey = 0;
    eng::Vector2 amplitude;
    eng::Vector2 offset;
    eng::Vector2 jitter;
    float interval = 0.0f;
    float elapsed = 0.0f;
    float scale = 1.0f;

private:
    void EnterStill();
    void EnterShaking();
    void UpdateShaking();
    static float NextJitter(float current);
    StateMachine<std::int32_t>& States();

    std::unique_ptr<StateMachine<std::int32_t>> states_;
};

}  // namespace game
