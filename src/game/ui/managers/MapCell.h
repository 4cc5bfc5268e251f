#pragma once

#include <cstdint>

namespace game {

// One cell of an area map point, taken from a master record: its id (int column 0) and its int columns 2, 3
// and 4.
struct MapCell {
    std::int32_t id = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::int32_t c = 0;
};

}  // namespace game
