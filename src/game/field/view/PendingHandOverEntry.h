#pragma once

#include <any>
#include <cstdint>

namespace game {

// What a hand-over passes: an object, an int and a float.
struct PendingHandOverEntry {
    std::any object;
    std::int32_t number = 0;
    float value = 0.0f;
};

}  // namespace game
