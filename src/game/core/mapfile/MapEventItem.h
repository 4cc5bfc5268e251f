#pragma once

#include <any>

namespace game {

// One item of a map event entry's lists; only its value is read.
struct MapEventItem {
    std::any value;

    // The item's value; empty for no item.
    static std::any GetValue(const MapEventItem* item) { return item != nullptr ? item->value : std::any(); }
};

}  // namespace game
