#pragma once

#include <utility>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Time.h"

namespace game {

// A frame-driven move of a value from `from` to `to` over `duration` seconds along `curve` (the straight
// line from (0, 0) to (1, 1) unless the owner sets another). The owner starts it, calls Update once per
// frame and reads `current` and `playing`; the tween writes no target. A kind of value supplies the
// interpolation through ApplyProgress, which stores the value for the frame in `current`.
template <class T>
class ValueTween {
public:
    T from{};
    T to{};
    float elapsed = 0.0f;
    float duration = 0.0f;
    T current{};
    // Time before which the progress stays 0; every start puts it back to 0.
    float startOffset = 0.0f;
    bool playing = false;
    // At each end the tween turns round and plays back, for ever.
    bool loop = false;
    eng::AnimationCurve curve = eng::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    ValueTween() = default;
    ValueTween(const ValueTween&) = default;
    ValueTween& operator=(const ValueTween&) = default;
    virtual ~ValueTween() = default;

    // By value: the loop restarts with its own `to` and `from`.
    void Start(T start, T end, float seconds) {
        from = start;
        current = start;
        to = std::move(end);
        startOffset = 0.0f;
        elapsed = 0.0f;
        duration = seconds;
        playing = true;
        loop = false;
    }
    void StartLoop(T start, T end, float seconds) {
        Start(std::move(start), std::move(end), seconds);
        loop = true;
    }
    // Plays back from where the value stands: the time played so far becomes the time left.
    void Reverse() {
        std::swap(from, to);
        elapsed = duration - elapsed;
        playing = true;
    }

    void Update() {
        if (!playing)
            return;
        elapsed += eng::Time::deltaTime();
        if (elapsed >= duration) {
            if (loop) {
                StartLoop(to, from, duration);
            } else {
                // The end value exactly, not the curve's value at the last progress.
                playing = false;
                elapsed = duration;
                current = to;
            }
            return;
        }
        const float span = duration - startOffset;
        float progress = span != 0.0f ? (elapsed - startOffset) / span : 0.0f;
        progress = progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress);
        ApplyProgress(curve.Evaluate(progress));
    }

protected:
    // Computes `current` from `from`, `to` and the curve's value for this frame, and answers it.
    virtual T ApplyProgress(float value) = 0;
};

}  // namespace game
