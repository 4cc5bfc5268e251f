#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace game {

// One row of a pick list: the id a pick hands back to the scripts, the message keys of its text and its
// description, and the quantity (0 for rows made from master records).
struct PickListEntry {
    PickListEntry() = default;
    PickListEntry(std::int32_t id_, std::string name_, std::string description_, std::int32_t quantity_)
        : id(id_), name(std::move(name_)), description(std::move(description_)), quantity(quantity_) {}

    std::int32_t id = 0;
    std::string name;
    std::string description;
    std::int32_t quantity = 0;
    // Two flags of the concrete views; the builders leave them clear.
    bool flagA = false;
    bool flagB = false;
};

}  // namespace game
