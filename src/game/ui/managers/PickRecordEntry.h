#pragma once

#include <cstdint>
#include <string>

namespace game {

// One master record on a pick list: its id, the message keys of its name and description, the number shown
// beside the name, and whether it is the selected row.
struct PickRecordEntry {
    std::int32_t id = 0;
    std::string nameKey;
    std::string descriptionKey;
    std::int32_t number = 0;
    bool selected = false;
};

}  // namespace game
