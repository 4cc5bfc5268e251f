#pragma once

#include "engine/math/Mathf.h"
#include "game/core/common/ValueTween.h"

namespace game {

// A float tween, straight from `from` to `to`; a curve that leaves [0, 1] cannot carry the value past either
// end.
class FloatTween : public ValueTween<float> {
public:
    // current = from + (to - from) x t, t clamped to [0, 1]; answers current.
    float Evaluate(float t) {
        current = from + (to - from) * eng::Mathf::Clamp01(t);
        return current;
    }

protected:
    float ApplyProgress(float value) override { return Evaluate(value); }
};

}  // namespace game
