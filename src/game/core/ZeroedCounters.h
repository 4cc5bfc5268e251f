#pragma once

#include <cstdint>

namespace game {

// Counters that all start at 0.
struct ZeroedCounters {
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::int32_t third = 0;
    float elapsed = 0.0f;
};

}  // namespace game
