#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace game {

// What a map view marker shows: its icon kind, whether it shows, and where it stands in the view's local
// units (y downwards, as MapMarkerView::SetLocalPosition takes it).
struct MapMarkerData {
    std::int32_t kind = 0;
    bool visible = false;
    eng::Vector2 position{};
};

}  // namespace game
