#pragma once

#include <cstdint>

namespace game {

// A map's extent in tiles.
struct MapRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    MapRect() = default;
    MapRect(std::int32_t x_, std::int32_t y_, std::int32_t width_, std::int32_t height_)
        : x(x_), y(y_), width(width_), height(height_) {}

    friend bool operator==(const MapRect&, const MapRect&) = default;
};

}  // namespace game
