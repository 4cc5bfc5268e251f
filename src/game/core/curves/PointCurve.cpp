/*
 * Checks the points once at construction, so later reads such as GetDuration can rely on a list
 * that is not empty. Playback calls go to the time source, which holds the running state; the
 * curve only turns elapsed time into a value.
 */
#include "game/core/curves/PointCurve.h"

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/core/curves/CurveError.h"

namespace game {

PointCurve::PointCurve(std::vector<ValueRange> points) : points_(std::move(points)) {
    // Must come before the next check, since front() on an empty vector is undefined.
    if (points_.empty())
        throw eng::IndexOutOfRangeException("A curve needs at least one point");
    if (points_.front().x != 0.0)
        throw CurveError();
    double previous = 0.0;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        // Positions 0, 2, 2 pass, while 0, 2, 1 throws with index 2.
        if (points_[i].x < previous)
            throw CurveError(static_cast<int>(i), points_[i].x);
        previous = points_[i].x;
    }
}

double PointCurve::EvaluateNow() const {
    return Evaluate(GetTime());
}

double PointCurve::GetTime() const {
    return timeSource_ ? timeSource_->GetElapsed() : 0.0;
}

void PointCurve::Play() {
    PlayFrom(0.0);
}

void PointCurve::PlayFrom(double x) {
    if (!timeSource_) {
        eng::Debug::LogError("This curve has no time source to play it");
        return;
    }
    // The position serves as time already elapsed: from 2 on a curve of duration 5, 3 remain.
    timeSource_->Start(GetDuration(), x);
}

void PointCurve::SetPaused(bool pause) {
    if (timeSource_)
        timeSource_->SetPaused(pause);
}

bool PointCurve::IsFinished() const {
    return timeSource_ && timeSource_->IsFinished();
}
bool PointCurve::IsSet() const {
    return timeSource_ && timeSource_->IsSet();
}
bool PointCurve::IsPaused() const {
    return timeSource_ && timeSource_->IsPaused();
}

void PointCurve::Clear() {
    if (timeSource_)
        timeSource_->Clear();
}

}  // namespace game
