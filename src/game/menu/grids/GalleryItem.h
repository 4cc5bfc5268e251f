#pragma once

#include <cstdint>
#include <string>

namespace game {

// One cell of the gallery grid: the picture's record id, its name text and whether it is the current cell.
struct GalleryItem {
    std::int32_t id = 0;
    std::string name;
    bool selected = false;
};

}  // namespace game
