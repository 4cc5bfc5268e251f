#pragma once

#include "engine/math/Vector.h"
#include "game/core/common/ValueTween.h"

namespace game {

// A two-component tween (a scroll position, a panel offset), straight from `from` to `to`. Driven by its
// curve it follows the curve past either end (a curve that overshoots carries the value beyond `to`);
// Evaluate alone stays between the two.
class Vector2Tween : public ValueTween<eng::Vector2> {
public:
    // current = the clamped linear interpolation at t; answers current.
    eng::Vector2 Evaluate(float t) {
        current = eng::Vector2::Lerp(from, to, t);
        return current;
    }

protected:
    // current = from + (to - from) x value, value not clamped.
    eng::Vector2 ApplyProgress(float value) override {
        current = eng::Vector2::LerpUnclamped(from, to, value);
        return current;
    }
};

}  // namespace game
