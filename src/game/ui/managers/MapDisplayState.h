#pragma once

#include <array>
#include <cstdint>

namespace game {

// The record the area map display is created with: two references it reads and writes, five more, a number
// and its enabled flag (true from the start). Nothing of the interface reads the further references.
class MapDisplayState {
public:
    // Drops every reference and sets the number to 0; the flag keeps its value.
    void Clear();

    const void* refA = nullptr;
    const void* refB = nullptr;
    std::array<const void*, 5> further{};
    std::int32_t value = 0;
    bool enabled = true;
};

}  // namespace game
