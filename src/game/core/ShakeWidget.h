#pragma once

#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace game {

// A sideways shake of its transform: during the first half of each period x sits at the kept x plus the
// amplitude, during the second half at the kept x minus it (or at the kept x when one-sided). With a cycle
// count above 0 it pauses at the kept x after that many periods, then starts again; 0 swings without end.
class ShakeWidget : public eng::MonoBehaviour {
public:
    using eng::MonoBehaviour::Start;
    void Start(float period, float amplitude, float pause, std::int32_t cycleCount);
    void Stop();
    void Update() override;
    bool IsActive() const { return active_; }
    // Set by callers after Start; cleared by Start (over a running shake) and Stop.
    bool oneSided = false;
    std::string TypeName() const override { return "ShakeWidget"; }

private:
    void SetX(float x);

    bool active_ = false;
    float phaseTimer_ = 0.0f;
    float pauseTimer_ = 0.0f;
    std::int32_t cyclesDone_ = 0;
    float period_ = 0.0f;
    float amplitude_ = 0.0f;
    float pause_ = 0.0f;
    std::int32_t cycleCount_ = 0;
    eng::Vector3 kept_;
};

}  // namespace game
