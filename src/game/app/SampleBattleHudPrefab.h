#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The sample's button-driven battle menu, the window controller a build of the pointer-driven interface gives
// the battle menu host: the HUD controller over the HUD window and its command window with the party and foe
// panels, the command list, the target window, the help panel, the list window and the reels. The headless
// engine lays nothing out, so the buttons a finger uses stand on the sample's 1920 x 1080 screen: the confirm
// button at (1700, 200), the two scope buttons left of it, the back button at (1700, 80) with the B switch
// left of it, and the command rows in a column from (200, 1000) down. Beside the HUD, the unit label layer
// lays its labels over the units while a member gives its order.
class SampleBattleHudPrefab {
public:
    SampleBattleHudPrefab() = delete;

    static constexpr float kConfirmX = 1700.0f;
    static constexpr float kConfirmY = 200.0f;
    // The option toggles A, B and C stand in a row from here, a button's width apart.
    static constexpr float kToggleAX = 1300.0f;
    static constexpr float kToggleY = 320.0f;

    static void Build(eng::GameObject* root);
};

}  // namespace game
