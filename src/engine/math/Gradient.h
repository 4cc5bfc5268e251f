#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace eng {

// One colour key of a gradient: the colour (its alpha unused) at a time from 0 to 1.
struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

// One alpha key of a gradient.
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

// A colour over a time from 0 to 1, its colour and its alpha evaluated apart from their own keys. Blend mode
// runs straight between the keys around the time, fixed mode takes the first key at or after it; before the
// first key and after the last the keys' values hold. No colour key gives white, no alpha key 1.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
        : colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys)) {
        std::stable_sort(colorKeys_.begin(), colorKeys_.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }

    Color Evaluate(float time) const {
        const float t = Mathf::Clamp01(time);
        Color color = Color::white();
        if (!colorKeys_.empty()) {
            const auto [from, to, f] = Span(colorKeys_, t);
            color = Color::LerpUnclamped(from->color, to->color, f);
        }
        color.a = 1.0f;
        if (!alphaKeys_.empty()) {
            const auto [from, to, f] = Span(alphaKeys_, t);
            color.a = from->alpha + (to->alpha - from->alpha) * f;
        }
        return color;
    }

    GradientMode mode = GradientMode::Blend;
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

private:
    // The keys around the time and the fraction between them (fixed mode: the later key, fraction 0).
    template <typename Key>
    struct Between {
        const Key* from;
        const Key* to;
        float fraction;
    };
    template <typename Key>
    Between<Key> Span(const std::vector<Key>& keys, float t) const {
        if (t <= keys.front().time)
            return {&keys.front(), &keys.front(), 0.0f};
        if (t >= keys.back().time)
            return {&keys.back(), &keys.back(), 0.0f};
        const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                           [](float value, const Key& key) { return value < key.time; });
        const Key& b = *next;
        const Key& a = *(next - 1);
        if (mode == GradientMode::Fixed)
            return {t == a.time ? &a : &b, t == a.time ? &a : &b, 0.0f};
        const float span = b.time - a.time;
        return {&a, &b, span > 0.0f ? (t - a.time) / span : 1.0f};
    }

    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace eng
