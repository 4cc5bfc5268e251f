#pragma once

#include <vector>

#include "game/core/curves/PointCurve.h"

namespace game {

// A point curve evaluated by straight lines between neighbouring points. Outside the points (x below 0 or
// beyond the last x) it answers the last point's value; at a shared end point the lower segment answers.
class LinearCurve : public PointCurve {
public:
    explicit LinearCurve(std::vector<ValueRange> points) : PointCurve(std::move(points)) {}

    double Evaluate(double x) const override;

    // The two points ((0, start), (length, end)).
    static std::vector<ValueRange> MakeRamp(float length, float start, float end);
};

}  // namespace game
