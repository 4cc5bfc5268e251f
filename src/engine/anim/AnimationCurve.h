#pragma once

#include <algorithm>
#include <vector>

namespace eng {

// One key of a curve: its time, value and the slopes coming in and going out.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A curve of keys evaluated by cubic Hermite segments (each key's out-slope into the next key's in-slope);
// before the first key and after the last the curve holds their values. An empty curve answers 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

    // A straight line from (t0, v0) to (t1, v1): both keys' slopes are the line's.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1) {
        const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
        return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
    }
    // An S-curve from (t0, v0) to (t1, v1): both keys flat, so the value eases out of the start and into the
    // end (3t^2 - 2t^3 over the span).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1) {
        return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
    }
    static AnimationCurve Constant(float t0, float t1, float value) {
        return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
    }

    float Evaluate(float time) const {
        if (keys_.empty())
            return 0.0f;
        if (time <= keys_.front().time)
            return keys_.front().value;
        if (time >= keys_.back().time)
            return keys_.back().value;
        const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                           [](float t, const Keyframe& key) { return t < key.time; });
        const Keyframe& b = *next;
        const Keyframe& a = *(next - 1);
        const float span = b.time - a.time;
        if (span <= 0.0f)
            return b.value;
        const float t = (time - a.time) / span;
        const float t2 = t * t;
        const float t3 = t2 * t;
        const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
        const float h10 = t3 - 2.0f * t2 + t;
        const float h01 = -2.0f * t3 + 3.0f * t2;
        const float h11 = t3 - t2;
        return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
    }

    void AddKey(const Keyframe& key) {
        keys_.push_back(key);
        Sort();
    }
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

private:
    void Sort() {
        std::stable_sort(keys_.begin(), keys_.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    }

    std::vector<Keyframe> keys_;
};

}  // namespace eng
