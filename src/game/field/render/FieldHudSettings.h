#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace game {

// The field HUD's content (ui/field_hud.json): which of the three mode parts each HUD mode shows, the sound
// effect of the confirm button, the name the icons use for a target without a sprite name and the icon table
// from a target's sprite name to the icon sprite shown for it (names of the icon set's atlas).
struct FieldHudSettings {
    static constexpr const char* kAddress = "ui/field_hud";
    using ModeTable = std::array<std::array<bool, 3>, 3>;

    ModeTable modeTable{{{true, false, false}, {false, true, false}, {true, false, true}}};
    std::int32_t confirmSound = 1;
    std::string defaultIconName;
    std::map<std::string, std::string> iconNames;

    // The settings the HUD is made with (the defaults above until Apply reads the data folder's).
    static FieldHudSettings& Current();
    // Reads the data folder's settings into Current; a missing file keeps what it holds, a damaged one is a
    // FormatException naming it.
    static void Apply();
    // Reads a JSON text; a damaged text is a FormatException naming the settings and the key.
    static FieldHudSettings Parse(const std::string& text);
};

}  // namespace game
