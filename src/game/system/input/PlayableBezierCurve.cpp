/*
 * Hands the points to BezierCurve, then makes a PausableTimer the curve's time source.
 */
#include "game/system/input/PlayableBezierCurve.h"

#include "game/system/input/PausableTimer.h"

namespace game {

PlayableBezierCurve::PlayableBezierCurve(std::vector<ValueRange> points) : BezierCurve(std::move(points)) {
    SetTimeSource(std::make_unique<PausableTimer>());
}

}  // namespace game
