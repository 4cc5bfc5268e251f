#pragma once

#include <vector>

#include "game/core/curves/LinearCurve.h"

namespace game {

// A linear curve with its own clock (a PausableTimer), played in scaled game time.
class PlayableCurve : public LinearCurve {
public:
    explicit PlayableCurve(std::vector<ValueRange> points);
};

}  // namespace game
