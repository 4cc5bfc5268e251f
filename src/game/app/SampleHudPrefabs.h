#pragma once

namespace eng {
class GameObject;
}

namespace game {

class MapGraphics;

// The sample game's field HUD, built by code: the window prefabs under the registry group `field_hud`
// (`map_window`: the area map mini-map view over the map camera's picture; `minimap_window`: the area map
// overlay; `area_panel`, `third_window`, `fourth_window`: plain HUD windows) and the field scene's HUD layout
// (a FieldHudLayout with two anchors for the minimap and each of windows 1 to 15, the windows themselves, 4
// and 12 with callbacks, the parents the prefabs are made under, three mode parts and four default parts),
// with the HUD's touch button 0 near the screen's lower right corner: a frame and an icon a press tint greys
// while the button is held, its press and release the HUD's button 0.
class SampleHudPrefabs {
public:
    static constexpr const char* kGroup = "field_hud";
    // The touch button's name, its centre on the screen and its side.
    static constexpr const char* kButtonName = "HudButton0";
    static constexpr float kButtonX = 1840.0f;
    static constexpr float kButtonY = 80.0f;
    static constexpr float kButtonSize = 96.0f;

    SampleHudPrefabs() = delete;

    // Registers each window prefab's builder under the registry's address (nothing for a name the registry
    // lacks, or an address the catalogue already holds).
    static void Register();
    // Builds the HUD's layout under the root and hands it and its windows to the HUD.
    static void BuildLayout(eng::GameObject* root, MapGraphics& hud);
};

}  // namespace game
