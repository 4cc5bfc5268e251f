#pragma once

#include <cstdint>

namespace game {

template <class T>
class PropertyTable;

// The settings of one picture plane of a map (a background or foreground picture), as the map data holds
// them. Margins and centre sizes are whole pixels; ratios are the parallax factors against the camera.
struct MapPlaneSettings {
    std::int32_t id = 0;
    // The plane takes its picture's size and fits its scrolling to the map and screen layer 1.
    bool fit = false;
    bool scrollX = false;
    bool scrollY = false;
    float ratioX = 0.0f;
    float ratioY = 0.0f;
    bool stretchX = false;
    bool stretchY = false;
    bool keepMarginsX = false;
    bool keepMarginsY = false;
    std::int32_t top = 0;
    std::int32_t centreHeight = 0;
    std::int32_t bottom = 0;
    std::int32_t right = 0;
    std::int32_t centreWidth = 0;
    std::int32_t left = 0;
    // The axes on which the map wraps around: 0 none, 1 x, 2 y, 3 both.
    std::int32_t loopKind = 0;
    // Where the plane sits on the screen, 0 (top left) to 8 (bottom right), row by row.
    std::int32_t anchor = 4;
    bool visible = true;
    bool constantScroll = false;
    float scrollSpeedU = 0.0f;
    float scrollSpeedV = 0.0f;
    float planeWidth = 0.0f;
    float planeHeight = 0.0f;
    bool depth = false;
    bool queue = false;
    bool tint = false;

    // The fields a map's picture layer sets by name (its properties "plane.<field>").
    static const PropertyTable<MapPlaneSettings>& Properties();
};

}  // namespace game
