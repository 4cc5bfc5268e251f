#pragma once

#include <functional>

#include "game/core/Seam.h"

namespace game {

// What scene set B's root asks of the chart of places, which sits above the scene sets: building the chart
// model the set's screens share when the set starts, and releasing it when the set goes. Empty: no chart.
struct SceneSetBSeams : Seam<SceneSetBSeams> {
    std::function<void()> buildChart;
    std::function<void()> releaseChart;
};

}  // namespace game
