#pragma once

#include <array>
#include <cstdint>

namespace game {

// The map graphics state's six values as the field location keeps them, opaque here.
struct FieldGraphicsStateRecord {
    std::array<std::int32_t, 6> values{};
};

}  // namespace game
