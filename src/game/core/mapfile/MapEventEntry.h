#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/core/mapfile/MapEventItem.h"

namespace game {

// One event definition of a map: its name, nine optional texts and three lists of items, to which the field
// driver binds one handler per text that is there and per item.
struct MapEventEntry {
    static constexpr std::size_t kTextCount = 9;

    std::string name;
    std::array<std::optional<std::string>, kTextCount> texts;
    std::vector<MapEventItem> firstItems;
    std::vector<MapEventItem> secondItems;
    std::vector<MapEventItem> thirdItems;

    // Text n (1 to 9), or the empty text when it is none or empty. ArgumentOutOfRangeException for another
    // number.
    const std::string& GetText(std::size_t n) const;
};

}  // namespace game
