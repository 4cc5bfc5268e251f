#pragma once

namespace game {

// A holder of one scale factor that the queries hand around; it starts at 1, the unit scale.
struct UnitScaleHolder {
    float value = 1.0f;
};

}  // namespace game
