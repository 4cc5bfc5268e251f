#pragma once

#include <cstdint>

namespace game {

// What sub-screen 16 opens for.
enum class SubScreen16Mode : std::int32_t {
    Default = 0,
    Browse = 1,
    Select = 2,
};

}  // namespace game
