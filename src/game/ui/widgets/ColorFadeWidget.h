#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace game {

// A widget's timed colour effect: Start takes the effect's step interval, its step count, its length in
// seconds and its mode, runs it on the engine clock until the length has passed (a length of 0 or below runs
// until Clear), and moves the widget by its start offset from its base place. Clear ends the effect and
// puts the widget back at its base place. Its owner reads the values; the widget draws nothing itself.
class ColorFadeWidget : public eng::MonoBehaviour {
public:
    // How far Start moves the widget from its base place (set by whoever builds the widget).
    eng::Vector3 startOffset{};

    // The engine's start (nothing here) beside the effect's.
    using eng::MonoBehaviour::Start;
    void Start(float stepInterval, std::int32_t stepCount, float length, std::int32_t mode);
    void Clear();
    void Update() override;

    bool IsRunning() const { return running_; }
    float GetStepInterval() const { return stepInterval_; }
    std::int32_t GetStepCount() const { return stepCount_; }
    float GetLength() const { return length_; }
    std::int32_t GetMode() const { return mode_; }
    float GetElapsed() const { return elapsed_; }

    std::string TypeName() const override { return "ColorFadeWidget"; }

private:
    float stepInterval_ = 0.0f;
    std::int32_t stepCount_ = 0;
    float length_ = 0.0f;
    std::int32_t mode_ = 0;
    float elapsed_ = 0.0f;
    bool running_ = false;
    // The place before the first Start; only a widget that has moved goes back.
    bool moved_ = false;
    eng::Vector3 basePosition_{};
};

}  // namespace game
