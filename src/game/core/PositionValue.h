#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

namespace game {

// A position and an int, of the same shape as the saved field location's position record.
struct PositionValue {
    eng::Vector3 position{};
    std::int32_t value = 0;

    PositionValue() = default;
    PositionValue(const eng::Vector3& at, std::int32_t number) : position(at), value(number) {}

    friend bool operator==(const PositionValue&, const PositionValue&) = default;
};

}  // namespace game
