#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace game {

// A map object a map view marks: its packed direction flags, its position in picture pixels from the
// picture's centre (x to the right, y upwards; z is not read), its marker kind and whether it shows.
struct MapViewObjectEntry {
    std::int32_t directionFlags = 0;
    eng::Vector3 position{};
    std::int32_t kind = 0;
    bool visible = false;
};

}  // namespace game
