#pragma once

#include <memory>
#include <vector>

#include "game/core/curves/LinearCurve.h"
#include "game/core/curves/PointCurve.h"

namespace game {

// A Bézier curve over the points' values as control values, evaluated by de Casteljau's construction. Played
// in time, the elapsed time is first mapped to the curve parameter by a linear timing curve through evenly
// spaced times (0 at the start, 1 at the final x).
class BezierCurve : public PointCurve {
public:
    // Needs two or more points (ArgumentException otherwise), validated as every curve.
    explicit BezierCurve(std::vector<ValueRange> points);

    // The point of the curve at parameter t (0 the first value, 1 the last).
    double Evaluate(double t) const override;
    double EvaluateNow() const override;

    int count() const { return count_; }

private:
    int count_;
    // The de Casteljau triangle; entries 0..n-1 hold the control values.
    mutable std::vector<double> work_;
    std::unique_ptr<LinearCurve> timing_;
};

}  // namespace game
