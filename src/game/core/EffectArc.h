#pragma once

#include "engine/math/Vector.h"

namespace game {

// The fixed arc an effect travels from one point to another: a cubic curve whose control points sit
// (10, 20) above the start and (20, 60) above the end, so it bulges up and towards +x whichever way it goes.
class EffectArc {
public:
    static constexpr eng::Vector3 kStartControl{10.0f, 20.0f, 0.0f};
    static constexpr eng::Vector3 kEndControl{20.0f, 60.0f, 0.0f};

    // t is clamped to 0 .. 1: 0 is the start, 1 and beyond the end.
    static eng::Vector3 Evaluate(const eng::Vector3& start, const eng::Vector3& end, float t);
};

}  // namespace game
