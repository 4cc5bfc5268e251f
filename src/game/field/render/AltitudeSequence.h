#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace game {

class FieldActorVisual;

// The short take-off and landing sequences of a flying transport: the actor turns to face left and plays
// its start or end motion, and the tilted view's main altitude moves between 192 and 60 over three seconds
// (linear, clamped; a phase ends on the first frame past three seconds, which has applied the end value).
// States: 0 idle, 1 start motion, 2 start done, 3 descend, 4 ascend, 5 ascend done, 6 end motion. The field
// map controller makes one, updates it every frame and clears it with the field; script commands start its
// phases and wait on its queries. The altitude goes to the setter it is initialised with (the perspective
// camera's main altitude). Main thread only.
class AltitudeSequence {
public:
    using AltitudeSetter = std::function<void(float)>;

    static constexpr float kHighAltitude = 192.0f;
    static constexpr float kLowAltitude = 60.0f;
    static constexpr float kPhaseSeconds = 3.0f;
    // The actor's two motions of the sequence.
    static constexpr const char* kStartMotion = "takeoff";
    static constexpr const char* kEndMotion = "landing";

    void Initialize(AltitudeSetter setAltitude);
    void Update();
    void Clear();

    // Takes the actor, turns it left (unless it faces left already) and plays its start motion.
    void BeginStart(FieldActorVisual* actor);
    // Takes the actor, turns it left and raises the altitude.
    void BeginAscend(FieldActorVisual* actor);
    void Descend() { Change(3); }
    void EndMotion() { Change(6); }

    std::int32_t GetState() const { return machine_ != nullptr ? machine_->CurrentKey() : 0; }
    bool IsIdle() const { return GetState() == 0; }
    bool IsStartDone() const { return GetState() == 2; }
    bool IsAscendDone() const { return GetState() == 5; }
    // The running phase's seconds over three.
    float GetProgress() const { return elapsed_ / kPhaseSeconds; }

private:
    void Change(std::int32_t state);
    void FaceLeft(FieldActorVisual* actor);
    void PlayOrSkip(const char* motion, std::int32_t otherwise);
    void Climb(float from, float to, std::int32_t then);

    eng::Ref<FieldActorVisual> actor_;
    AltitudeSetter setAltitude_;
    std::unique_ptr<StateMachine<std::int32_t>> machine_;
    float elapsed_ = 0.0f;
};

}  // namespace game
