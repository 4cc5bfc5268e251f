#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Vector.h"

namespace game {

// A value record of the field's map model, filled outside the map loading code: two four-float values, two
// ints and three eight-byte fields, one of them the map's position data.
struct MapInfo {
    eng::Vector4 valueA{};
    eng::Vector4 valueB{};
    std::int32_t intA = 0;
    std::int32_t intB = 0;
    std::int64_t fieldA = 0;
    std::shared_ptr<void> GpsData;
    std::int64_t fieldC = 0;
};

}  // namespace game
