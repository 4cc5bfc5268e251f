#pragma once

namespace game {

// One point of a curve: the value y at position x.
struct ValueRange {
    double x = 0.0;
    double y = 0.0;
};

}  // namespace game
