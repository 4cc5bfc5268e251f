#pragma once

#include "engine/math/Vector.h"
#include "game/core/common/ValueTween.h"

namespace game {

// A two-component tween (a scroll position, a panel offset), straight from `from` to `to`.
class Vector2Tween : public ValueTween<eng::Vector2> {
public:
    // current = the clamped linear interpolation at t; answers current.
    eng::Vector2 Evaluate(float t) {
        current = eng::Vector2::Lerp(from, to, t);
        return current;
    }

protected:
    eng::Vector2 ApplyProgress(float value) override { return Evaluate(value); }
};

}  // namespace game
