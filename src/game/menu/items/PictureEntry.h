#pragma once

#include <cstdint>
#include <string>

namespace game {

// One row of the pointer-driven gallery's picture list: the picture's id, its title text (already looked up)
// and whether the row shows as selected.
struct PictureEntry {
    std::int32_t id = 0;
    std::string title;
    bool selected = false;
};

}  // namespace game
