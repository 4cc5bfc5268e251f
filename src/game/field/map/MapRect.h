#pragma once

#include <cstdint>

namespace game {

// A rectangle in tiles (a map's extent, a part of it); (0, 0, 0, 0) is the empty one.
struct MapRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    MapRect() = default;
    MapRect(std::int32_t x_, std::int32_t y_, std::int32_t width_, std::int32_t height_)
        : x(x_), y(y_), width(width_), height(height_) {}

    // The tiles of a pixel rectangle: each value divided by the tile's 16 pixels (integer division).
    static MapRect FromPixels(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
        return MapRect(x / 16, y / 16, width / 16, height / 16);
    }

    friend bool operator==(const MapRect&, const MapRect&) = default;
};

}  // namespace game
