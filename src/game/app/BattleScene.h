#pragma once

namespace eng {
class GameObject;
}  // namespace eng

namespace game {

class BattleController;
class BattleUnitStatus;

// The battle scenes built by code: the main set's two and scene set B's.
//
// The main set's battle scenes (the two scenes main state 13 shows), built by code. The battle scene: the
// battle mode controller as the scene's root with the battle controller on its own object as its battle, the
// popups over the units and the result window's host. The battle menu scene: a MenuSceneRoot as its root and
// the battle menu's window host with the sample's key-driven battle menu (the button-driven one with the
// pointer-driven interface) and its guide panels; the root
// prepares and sets the host up when the scene joins the main set and steps it every frame of state 13.
// Scene set B's battle scene (its state 6): the same battle objects under the backdrop battle mode
// controller, with the stage picture and the live backdrop's anchor as its stage.
class BattleScene {
public:
    BattleScene() = delete;

    // The addresses under which the sample's battle menu controller and guide panel prefabs are built.
    static constexpr const char* kMenuPrefabAddress = "app/battle_menu";
    static constexpr const char* kGuidePanelAddress = "app/battle_guide_panel";
    static constexpr const char* kGuideStripAddress = "app/battle_guide_strip";
    // The button-driven battle menu's controller, which the host loads in place of the key-driven one with
    // the pointer-driven interface.
    static constexpr const char* kHudPrefabAddress = "app/battle_hud";

    // Registers the three prefabs (once).
    static void RegisterPrefabs();
    static void Build(eng::GameObject* root);
    static void BuildBackdropScene(eng::GameObject* root);
    static void BuildMenuScene(eng::GameObject* root);
    // Whether a foe with these parameters still stands in the battle, which the plain main context runs for:
    // HP left, not knocked out and not out of the battle (escaped).
    static bool FoeStands(const BattleUnitStatus* status);

private:
    // The battle controller on its own object with its stage, the popups and the result window's host.
    static BattleController* BuildBattle(eng::GameObject* root);
};

}  // namespace game
