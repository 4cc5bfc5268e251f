#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/field/map/DecodedMapCell.h"

namespace game {

// One tile layer of a layered map part, cut to the map's area: its id and name, its size in cells and its
// cell values row by row (cell (x, y) of the area at cells[x + width * y]).
class MapCellLayer final : public DecodedMapCell {
public:
    void Release() override {
        cells.clear();
        cells.shrink_to_fit();
    }
    // The value at (x, y) of the area; 0 outside it.
    std::int32_t At(std::int32_t x, std::int32_t y) const {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0;
        return cells[static_cast<std::size_t>(x + width * y)];
    }

    std::int32_t layerId = 0;
    std::string name;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::int32_t> cells;
};

}  // namespace game
