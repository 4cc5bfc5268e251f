#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/ShakeFollower.h"

namespace game {

// A sideways shake of its transform about a base position: during the first half of each swing period x sits
// at base x plus the amplitude, during the second half at base x minus it (or at base x when one-sided).
// With swingsPerCycle above 0 it rests at base x for pauseDuration after that many swings, then swings
// again; 0 or less swings without end. Only x is written; y and z follow whatever else moves the object.
class HorizontalShaker : public eng::MonoBehaviour {
public:
    using eng::MonoBehaviour::Start;
    // Over a running shake the object first goes back to its base, which then becomes the new base, so
    // repeated starts never drift.
    void Start(float period, std::int32_t amplitude, float pause, std::int32_t cycleCount);
    void Stop();
    void SetOneSided(bool value) { oneSided = value; }
    void SetBasePosition(const eng::Vector3& position) { basePosition = position; }
    // The pause step alone, with the frame time: true while resting (the object placed at base x), false
    // when no pause is due and on the frame a pause ends (its timers reset).
    bool UpdatePause();
    void Update() override;
    // One frame of dt seconds: the pause step, then (unless resting) the swing step, then the follower.
    void Step(float dt);
    bool IsActive() const { return shaking; }

    bool shaking = false;
    eng::Vector3 basePosition;
    float swingTime = 0.0f;
    float pauseTime = 0.0f;
    float pauseDuration = 0.0f;
    float period = 0.0f;
    std::int32_t amplitude = 0;
    // Cleared by Start over a running shake and by Stop.
    bool oneSided = false;
    float swingsDone = 0.0f;
    float swingsPerCycle = 0.0f;
    eng::Ref<ShakeFollower> follower;

    std::string TypeName() const override { return "HorizontalShaker"; }

private:
    bool PauseStep(float dt);
    void SetX(float x);
};

}  // namespace game
