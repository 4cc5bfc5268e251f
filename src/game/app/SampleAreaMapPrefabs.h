#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The sample game's area map prefabs, built by code under the registry group `ui_area_map`: the icon set
// (`icon_set`: a SpriteIconSet over the atlas `map_icons`), the field mini-map (`mini_map`: a MiniMapView
// with its map image, frame, marker parent and marker templates; its frame and mask textures are
// `mini_map_frame` and `mini_map_mask`) and the area map overlay (`area_map`: a MapMarkerOverlay with its
// background view, slot template and parent, mirrored rect and side image). The icon set's names: kinds 0 the
// player, 1 an exit, 5 the party, 6 an id marker and 7 a point's second icon (ids 0, 1, 4, 3 and 2); indices
// 0 to 4 the inn, the shop, the elder, the signpost and the gate (ids 10 to 14 through the area map settings'
// icon table).
class SampleAreaMapPrefabs {
public:
    static constexpr const char* kGroup = "ui_area_map";
    static constexpr const char* kIconSetName = "icon_set";
    static constexpr const char* kAtlasName = "map_icons";
    static constexpr const char* kMiniMapName = "mini_map";
    static constexpr const char* kFrameTextureName = "mini_map_frame";
    static constexpr const char* kMaskTextureName = "mini_map_mask";
    static constexpr const char* kAreaMapName = "area_map";

    SampleAreaMapPrefabs() = delete;

    // Registers each builder under the registry's address of its prefab (nothing for a name the registry
    // lacks, or an address the catalogue already holds).
    static void Register();
    // The builders; an asset the registry or the data folder lacks is left unset (the components work
    // without it: the icon set answers null sprites, the mini-map draws without frame or mask).
    static void BuildIconSet(eng::GameObject* root);
    static void BuildMiniMap(eng::GameObject* root);
    static void BuildAreaMap(eng::GameObject* root);
};

}  // namespace game
