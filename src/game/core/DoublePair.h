#pragma once

namespace game {

// Two double-precision values.
struct DoublePair {
    double first = 0.0;
    double second = 0.0;
};

}  // namespace game
