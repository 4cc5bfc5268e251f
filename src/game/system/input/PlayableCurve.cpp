/*
 * Hands the points to LinearCurve, then makes a PausableTimer the curve's time source.
 */
#include "game/system/input/PlayableCurve.h"

#include "game/system/input/PausableTimer.h"

namespace game {

PlayableCurve::PlayableCurve(std::vector<ValueRange> points) : LinearCurve(std::move(points)) {
    SetTimeSource(std::make_unique<PausableTimer>());
}

}  // namespace game
