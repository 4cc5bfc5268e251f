/*
 * Evaluates a Bézier curve by repeated interpolation in one flat scratch buffer, which the
 * constructor sizes and seeds with the control values. Timed playback first sends the elapsed time
 * through the linear timing curve, and its answer is the parameter given to Evaluate.
 */
#include "game/core/curves/BezierCurve.h"

#include <string>

#include "engine/core/Errors.h"

namespace game {

namespace {
std::vector<ValueRange> Checked(std::vector<ValueRange> points) {
    // One point would make the timing table divide by zero.
    if (points.size() < 2)
        throw eng::ArgumentException("A Bézier curve needs two or more points, not " +
                                     std::to_string(points.size()));
    return points;
}
}  // namespace

BezierCurve::BezierCurve(std::vector<ValueRange> points)
    : PointCurve(Checked(std::move(points))), count_(static_cast<int>(this->points().size())) {
    const std::vector<ValueRange>& p = this->points();
    const double xmax = GetDuration();
    std::vector<ValueRange> timing;
    for (int i = 0; i < count_; ++i) {
        const double x = xmax / (count_ - 1) * i;
        // A curve of no duration is at its end at once (x / 0 would be NaN).
        timing.push_back({x, xmax == 0.0 ? 1.0 : x / xmax});
    }
    timing_ = std::make_unique<LinearCurve>(std::move(timing));
    // With 3 points the levels take 3 + 2 + 1 = 6 entries.
    work_.assign(static_cast<std::size_t>(count_) * (count_ + 1) / 2, 0.0);
    for (int i = 0; i < count_; ++i)
        work_[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(i)].y;
}

// Overwrites the entries after the control values on each call although it is const, so one curve
// must not be evaluated from two threads at once.
double BezierCurve::Evaluate(double t) const {
    std::size_t write = static_cast<std::size_t>(count_);
    std::size_t levelStart = 0;
    for (std::size_t levelSize = static_cast<std::size_t>(count_); levelSize > 1; --levelSize) {
        // With 3 points, entries 0 to 2 give entries 3 and 4, and these give entry 5, the result.
        for (std::size_t j = 1; j < levelSize; ++j)
            work_[write++] = Lerp(work_[levelStart + j - 1], work_[levelStart + j], t);
        levelStart += levelSize;
    }
    return work_.back();
}

double BezierCurve::EvaluateNow() const {
    // Past the final x the timing curve holds its last value, so the curve rests at its end.
    return Evaluate(timing_->Evaluate(GetTime()));
}

}  // namespace game
