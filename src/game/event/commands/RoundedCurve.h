#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/core/curves/PointCurve.h"
#include "game/core/curves/ValueRange.h"

namespace game {

// A key table (time, value) played in engine time as straight pieces joined by rounded corners (quadratic
// Bézier pieces), so that a scripted flight moves smoothly through its keys instead of turning sharply at
// each. The smoothing s trims both neighbours of a corner by s times the shorter of the two; from s = 1 on
// the curve is only corners, one per pair of intervals. A table the key curves refuse (a first time that is
// not 0, falling times) is a CurveError while the pieces are built.
class RoundedCurve {
public:
    RoundedCurve(const std::vector<ValueRange>& keys, double smoothing);

    // Plays from the first piece.
    void Start();
    // Per frame: once the piece has run out, the next one starts with the time already run past its end
    // (pieces that time covers whole are skipped); after the last the curve is finished.
    void Update();
    // The value of the current piece now; after the end, the last key's value.
    double GetValue() const;

    bool IsFinished() const { return finished_; }
    void SetFinished(bool finished) { finished_ = finished; }
    std::size_t SegmentCount() const { return segments_.size(); }
    std::int32_t SegmentIndex() const { return index_; }
    const PointCurve& Segment(std::size_t index) const { return *segments_.at(index); }

private:
    std::unique_ptr<PointCurve> MakeLine(std::size_t i, double from, double to) const;
    std::unique_ptr<PointCurve> MakeCorner(std::size_t i, double smoothing) const;
    // The index and start offset of the piece that follows; false when every piece has run out.
    bool Advance(double& overshoot);
    // The straight-line value of the whole table at the time.
    double LinearAt(double time) const;

    std::vector<ValueRange> keys_;
    std::vector<std::unique_ptr<PointCurve>> segments_;
    std::int32_t index_ = 0;
    float segmentStart_ = 0.0f;
    bool finished_ = true;
};

}  // namespace game
