/*
 * Gives the linear curve a timer at construction, so Play works without further setup.
 */
#include "game/core/curves/PlayableCurve.h"

#include "game/core/curves/PausableTimer.h"

namespace game {

PlayableCurve::PlayableCurve(std::vector<ValueRange> points) : LinearCurve(std::move(points)) {
    SetTimeSource(std::make_unique<PausableTimer>());
}

}  // namespace game
