#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/math/Vector.h"

namespace game {

// The sample game's area map settings (ui/area_map.json): the overlay's three zoom scales, the icons' four
// heading angles, the field view's size the trackers and the mini-map hold their centres by, the mini-map
// prefab's view size (`miniMapViewSize`, 128 x 128 unless given), and the icon
// sets' table from icon id to sprite index (`iconIndices`, pairs of whole numbers; the sample's rules answer
// it through the icon-index hook).
class SampleAreaMapSettings {
public:
    static constexpr const char* kAddress = "ui/area_map";

    SampleAreaMapSettings() = delete;

    // Reads the settings from the data folder into the classes that use them; a missing file keeps their
    // defaults, a damaged one is a FormatException naming it.
    static void Apply();
    // Reads the settings from a JSON text and applies them only when every one reads; a damaged text is a
    // FormatException naming the settings, and the classes keep what they held.
    static void ApplyText(const std::string& text);

    // The icon id table the settings last applied (empty before, or when they give none).
    static std::map<std::int32_t, std::int32_t>& IconIndices();
    // The size the mini-map prefab gives its map image.
    static eng::Vector2& MiniMapViewSize();
};

}  // namespace game
