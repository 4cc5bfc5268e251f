#pragma once

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

// The main set's battle scene (the scene main state 13 shows), built by code: the battle mode controller as
// the scene's root with the battle controller on its own object as its battle, the battle menu's window host
// with the sample's key-driven battle menu and its guide panels, and the result window's host. The menu host
// loads and sets itself up when the scene shows and is stepped every frame while the battle runs.
class BattleScene {
public:
    BattleScene() = delete;

    // The addresses under which the sample's battle menu controller and guide panel prefabs are built.
    static constexpr const char* kMenuPrefabAddress = "app/battle_menu";
    static constexpr const char* kGuidePanelAddress = "app/battle_guide_panel";
    // How many frames the menu host's load and set-up may take before it gives up with an error line.
    static constexpr int kMenuLoadFrameLimit = 300;

    // Registers the two prefabs (once).
    static void RegisterPrefabs();
    static void Build(eng::GameObject* root);
};

}  // namespace game
