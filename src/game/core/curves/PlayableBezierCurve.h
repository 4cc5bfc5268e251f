#pragma once

#include <vector>

#include "game/core/curves/BezierCurve.h"

namespace game {

// A Bézier curve with its own clock (a PausableTimer), played in scaled game time.
class PlayableBezierCurve : public BezierCurve {
public:
    explicit PlayableBezierCurve(std::vector<ValueRange> points);
};

}  // namespace game
