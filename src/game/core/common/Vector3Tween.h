#pragma once

#include <cstdint>

#include "engine/math/Slerp.h"
#include "engine/math/Vector.h"
#include "game/core/common/ValueTween.h"

namespace game {

// A position tween: straight from `from` to `to`, or turning along the arc between them once the
// interpolation is set to anything but 0.
class Vector3Tween : public ValueTween<eng::Vector3> {
public:
    static constexpr std::int32_t kLinear = 0;

    // current = the spherical interpolation at t when the interpolation is not kLinear, else the clamped
    // linear one; answers current.
    eng::Vector3 Evaluate(float t) {
        current = interpolation_ != kLinear ? eng::Slerp(from, to, t) : eng::Vector3::Lerp(from, to, t);
        return current;
    }
    std::int32_t GetInterpolation() const { return interpolation_; }
    void SetInterpolation(std::int32_t value) { interpolation_ = value; }

protected:
    eng::Vector3 ApplyProgress(float value) override { return Evaluate(value); }

private:
    std::int32_t interpolation_ = kLinear;
};

}  // namespace game
