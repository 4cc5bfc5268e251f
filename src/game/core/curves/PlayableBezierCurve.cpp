/*
 * Gives the Bézier curve a timer at construction, so it can be played without further setup.
 */
#include "game/core/curves/PlayableBezierCurve.h"

#include "game/core/curves/PausableTimer.h"

namespace game {

PlayableBezierCurve::PlayableBezierCurve(std::vector<ValueRange> points) : BezierCurve(std::move(points)) {
    SetTimeSource(std::make_unique<PausableTimer>());
}

}  // namespace game
