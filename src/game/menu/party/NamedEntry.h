#pragma once

#include <cstdint>
#include <string>

namespace game {

// An option of the member option lists: an item id a character may hold as its option, whether the party
// owns it, its name and description texts, and whether it is the list's current one.
struct NamedEntry {
    std::int32_t id = 0;
    bool present = false;
    std::string nameText;
    std::string descriptionText;
    bool current = false;
};

}  // namespace game
