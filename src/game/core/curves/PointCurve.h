#pragma once

#include <memory>
#include <vector>

#include "game/core/curves/TimeSource.h"
#include "game/core/curves/ValueRange.h"

namespace game {

// A curve given as points (x, y), x starting at exactly 0 and never decreasing (equal neighbours allowed),
// checked when it is built. It can also be played in time: with a time source, its value "now" is its value
// at the elapsed time.
class PointCurve {
public:
    // Throws IndexOutOfRangeException for no point, CurveError for a first x that is not 0 or a decreasing x.
    explicit PointCurve(std::vector<ValueRange> points);
    virtual ~PointCurve() = default;
    PointCurve(const PointCurve&) = delete;
    PointCurve& operator=(const PointCurve&) = delete;

    virtual double Evaluate(double x) const = 0;
    // The value at the time source's elapsed time.
    virtual double EvaluateNow() const;

    const std::vector<ValueRange>& points() const { return points_; }
    double GetDuration() const { return points_.back().x; }
    double GetEndValue() const { return points_.back().y; }
    // The time source's elapsed time; 0 without one.
    double GetTime() const;

    // Start the time source for the curve's duration, from 0 or from a given time. Without a time source they
    // log an error and do nothing.
    void Play();
    void PlayFrom(double x);
    // Forwarded to the time source: nothing, or false, without one.
    void SetPaused(bool pause);
    bool IsFinished() const;
    bool IsSet() const;
    bool IsPaused() const;
    void Clear();

    static double Lerp(double a, double b, double t) { return (1.0 - t) * a + b * t; }

protected:
    void SetTimeSource(std::unique_ptr<TimeSource> source) { timeSource_ = std::move(source); }

private:
    std::vector<ValueRange> points_;
    std::unique_ptr<TimeSource> timeSource_;
};

}  // namespace game
