#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game::items {

// One command of the pointer-driven field menu: its page kind and the name its button shows (empty: the
// button keeps its designed label).
struct MenuCommandEntry {
    std::int32_t kind = 0;
    std::string name;

    bool operator==(const MenuCommandEntry&) const = default;
};

// The field menu's commands in bar order.
using MenuLayout = std::vector<MenuCommandEntry>;

}  // namespace game::items
