#pragma once

#include <cstdint>
#include <vector>

namespace game {

// One row of a key-configuration list: the input action by its slot in the input action table (1 decide,
// 2 cancel, 3 and 4 the options, 5 to 8 up, down, left, right, 9 and 10 the sub-actions, 11 special 1,
// 13 and 14 page up and down, 15 special 2), the places of its description texts in the menus' key table, in
// order, and whether the row view shows it enabled.
struct KeyBindingRow {
    std::int32_t actionSlot = 0;
    std::vector<std::int32_t> texts;
    bool enabled = true;

    friend bool operator==(const KeyBindingRow&, const KeyBindingRow&) = default;
};

using KeyBindingRows = std::vector<KeyBindingRow>;

}  // namespace game
