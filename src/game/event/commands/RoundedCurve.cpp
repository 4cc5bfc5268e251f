/*
 * Cuts a key table into line and corner pieces once, in the constructor, and then plays them one
 * after another on the engine clock. Start begins the first piece; Update must run each frame, and
 * lets Advance pick the next piece when the current one has ended. Each piece has its own time
 * from 0, while its values are read from the straight line through the whole table, so
 * neighbouring pieces meet.
 */
#include "game/event/commands/RoundedCurve.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/core/curves/LinearCurve.h"
#include "game/core/curves/PlayableBezierCurve.h"
#include "game/core/curves/PlayableCurve.h"

namespace game {

RoundedCurve::RoundedCurve(const std::vector<ValueRange>& keys, double smoothing) : keys_(keys) {
    // The whole table as one straight-line curve: it checks the table before any piece reads it.
    const LinearCurve check(keys_);
    const std::size_t intervals = keys_.size() - 1;
    const std::size_t step = smoothing >= 1.0 ? 2 : 1;
    // With smoothing 0.25 and four keys the pieces are line, corner, line, corner, line. With
    // smoothing 1 and five keys they are two corners, over keys 0 to 2 and 2 to 4.
    for (std::size_t i = 0; i < intervals; i += step) {
        if (smoothing < 1.0) {
            if (i == 0) {
                segments_.push_back(MakeLine(0, 0.0, 1.0 - smoothing));
                if (intervals == 1)
                    continue;
            } else if (i + 1 == intervals) {
                segments_.push_back(MakeLine(i, smoothing, 1.0));
                continue;
            } else if (smoothing < 0.5) {
                segments_.push_back(MakeLine(i, smoothing, 1.0 - smoothing));
            }
        }
        segments_.push_back(MakeCorner(i, smoothing));
    }
    index_ = 0;
    finished_ = true;
}

double RoundedCurve::LinearAt(double time) const {
    return LinearCurve(keys_).Evaluate(time);
}

std::unique_ptr<PointCurve> RoundedCurve::MakeLine(std::size_t i, double from, double to) const {
    const double t0 = keys_.at(i).x;
    const double t1 = keys_.at(i + 1).x;
    const double length = t1 - t0;
    double start = t0 + length * from;
    if (from != 0.0) {
        // Trimmed by the corner before it: a fraction of the shorter of the two intervals.
        const double previous = t0 - keys_.at(i - 1).x;
        // Has to match the trim in MakeCorner. For an interval from 2 to 6 after one of length 2,
        // with from 0.25, the line starts at 2 + 2 * 0.25 = 2.5, where the corner ends.
        if (length > previous)
            start = t0 + previous * from;
    }
    double end = t0 + length * to;
    if (to != 1.0) {
        const double next = keys_.at(i + 2).x - t1;
        if (length > next)
            end = t1 - (1.0 - to) * next;
    }
    return std::make_unique<PlayableCurve>(
        std::vector<ValueRange>{{0.0, LinearAt(start)}, {end - start, LinearAt(end)}});
}

std::unique_ptr<PointCurve> RoundedCurve::MakeCorner(std::size_t i, double smoothing) const {
    double early = keys_.at(i).x;
    const double middle = keys_.at(i + 1).x;
    double late = keys_.at(i + 2).x;
    const double trim = std::min(middle - early, late - middle) * smoothing;
    if (smoothing < 0.5) {
        early = middle - trim;
        late = middle + trim;
    }
    // The middle key is the control point: the corner bends towards it without passing through it.
    return std::make_unique<PlayableBezierCurve>(std::vector<ValueRange>{
        {0.0, LinearAt(early)}, {middle - early, LinearAt(middle)}, {late - early, LinearAt(late)}});
}

void RoundedCurve::Start() {
    index_ = 0;
    segments_.at(0)->Play();
    segmentStart_ = eng::Time::time();
    finished_ = false;
}

bool RoundedCurve::Advance(double& overshoot) {
    const float now = eng::Time::time();
    overshoot = static_cast<double>(now - segmentStart_) -
                segments_.at(static_cast<std::size_t>(index_))->GetDuration();
    ++index_;
    // With an overshoot of 0.3 and following durations of 0.2 and 0.5, the first is skipped and
    // the second starts at 0.1. A duration equal to the overshoot is skipped too.
    while (static_cast<std::size_t>(index_) < segments_.size()) {
        const double duration = segments_[static_cast<std::size_t>(index_)]->GetDuration();
        if (duration > overshoot)
            return true;
        overshoot -= duration;
        ++index_;
    }
    // Stays on the last piece, so GetValue still has a valid index after the end.
    index_ = static_cast<std::int32_t>(segments_.size()) - 1;
    return false;
}

void RoundedCurve::Update() {
    if (finished_ || !segments_.at(static_cast<std::size_t>(index_))->IsFinished())
        return;
    double overshoot = 0.0;
    if (!Advance(overshoot)) {
        finished_ = true;
        return;
    }
    segments_[static_cast<std::size_t>(index_)]->PlayFrom(overshoot);
    // Dated back by the overshoot, so the next one is measured from when this piece should have
    // begun and late frames do not add up.
    segmentStart_ = eng::Time::time() - static_cast<float>(overshoot);
}

double RoundedCurve::GetValue() const {
    return segments_.at(static_cast<std::size_t>(index_))->EvaluateNow();
}

}  // namespace game
