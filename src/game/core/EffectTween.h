#pragma once

#include <functional>
#include <string>
#include <utility>

namespace game {

// One shader float property of a screen effect, tweened from `from` to `to` along the easing of the
// normalised time.
struct EffectTween {
    using EasingFunction = std::function<float(float)>;

    EffectTween(std::string property, float start, float end, EasingFunction curve)
        : propertyName(std::move(property)), from(start), to(end), easing(std::move(curve)) {}

    std::string propertyName;
    float from;
    float to;
    EasingFunction easing;
};

}  // namespace game
