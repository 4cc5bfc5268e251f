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
// and 12 with callbacks, the parents the prefabs are made under, three mode parts and four default parts).
class SampleHudPrefabs {
public:
    static constexpr const char* kGroup = "field_hud";

    SampleHudPrefabs() = delete;

    // Registers each window prefab's builder under the registry's address (nothing for a name the registry
    // lacks, or an address the catalogue already holds).
    static void Register();
    // Builds the HUD's layout under the root and hands it and its windows to the HUD.
    static void BuildLayout(eng::GameObject* root, MapGraphics& hud);
};

}  // namespace game
