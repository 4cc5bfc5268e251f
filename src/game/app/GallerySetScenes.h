#pragma once

#include <string>

namespace eng {
class GameObject;
}

namespace game {

// The gallery set's scenes the running game builds (the list, scene 0, and the viewer, scene 1) and the two
// screen prefabs of the gallery cache's registry group: the list screen (title, subtitle, logo, key guide and
// the two-column grid) and the viewer (the pager's picture and arrows, the title and overlay parts, the key
// guide). The grid scene also holds a scene asset preparer:
// when the scene loads it fades the screen in, loads its three asset groups and then prepares the backdrop
// prefab (the preparer's fixed key) under the canvas's prepared parent.
class GallerySetScenes {
public:
    // The grid scene's parent of the prepared backdrop.
    static constexpr const char* kPreparedParentName = "PreparedParent";

    GallerySetScenes() = delete;

    // Gives the scene of the gallery set its root; false for a scene of another set.
    static bool Build(const std::string& sceneName, eng::GameObject* root);
    // Registers the builders of the two screen prefabs under their registry addresses (nothing for a name
    // the registry lacks, or an address already built).
    static void RegisterPrefabs();
    // The screens of the interface family: the key-driven grid and detail, or the pointer-driven list and
    // viewer.
    static void BuildGridScreen(eng::GameObject* root);
    static void BuildDetailScreen(eng::GameObject* root);
    // The pointer-driven list: headings at the top, the picture rows from (400, 800) down (one a 100 units),
    // back at (1700, 150) and confirm at (1400, 150).
    static void BuildPictureListScreen(eng::GameObject* root);
    // The pointer-driven viewer: the picture at (960, 560) at most 700 high, the arrows at (150, 560) and
    // (1770, 560), back at (1700, 150) and the controls' switch at (200, 150).
    static void BuildPictureViewerScreen(eng::GameObject* root);
    // The prepared backdrop prefab: an empty interface object the grid draws over.
    static void BuildPreparedBackdrop(eng::GameObject* root);
};

}  // namespace game
