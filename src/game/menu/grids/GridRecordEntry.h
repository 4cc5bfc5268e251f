#pragma once

#include <cstdint>
#include <string>

namespace game {

// One entry of the two-column record list, made by the list's opener: its id (what a row click names), the
// message keys of its text and of its description, a number shown beside it, and whether the list has it
// selected (kept by the list).
struct GridRecordEntry {
    std::int32_t id = 0;
    std::string textKey;
    std::string descriptionKey;
    std::int32_t number = 0;
    bool selected = false;
};

}  // namespace game
