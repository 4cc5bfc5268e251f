#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// What one row of a member slot stands for: the kind its click reports and the text it starts with.
struct SlotChoiceEntry {
    std::int32_t kind = 0;
    std::string text;

    SlotChoiceEntry() = default;
    SlotChoiceEntry(std::int32_t entryKind, std::string entryText)
        : kind(entryKind), text(std::move(entryText)) {}
};

}  // namespace game
