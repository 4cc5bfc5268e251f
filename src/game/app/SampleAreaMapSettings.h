#pragma once

#include <string>

namespace game {

// The sample game's area map settings (ui/area_map.json): the overlay's three zoom scales, the icons' four
// heading angles and the field view's size the trackers and the mini-map hold their centres by.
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
};

}  // namespace game
