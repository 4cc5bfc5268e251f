#pragma once

#include <cstdint>
#include <vector>

namespace game {

// One floor of a map's route grids: per cell the directions in which the cell may be left (and, read on
// the neighbour, entered), 0 where there is no floor. Bits: 1 up, 2 left, 4 right, 8 down, 16 up-left,
// 32 up-right, 64 down-left, 128 down-right, 256 one floor up, 512 one floor down. Tile y grows downwards.
struct RouteGrid {
    std::int32_t width = 0;
    std::int32_t height = 0;
    // Cell (x, y) at x + width * y.
    std::vector<std::int32_t> cells;

    RouteGrid() = default;
    RouteGrid(std::int32_t w, std::int32_t h, std::int32_t fill = 0)
        : width(w), height(h), cells(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

    bool Contains(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height;
    }
    std::int32_t At(std::int32_t x, std::int32_t y) const {
        return cells[static_cast<std::size_t>(x) +
                     static_cast<std::size_t>(width) * static_cast<std::size_t>(y)];
    }
    void Set(std::int32_t x, std::int32_t y, std::int32_t value) {
        cells[static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * static_cast<std::size_t>(y)] =
            value;
    }
};

}  // namespace game
