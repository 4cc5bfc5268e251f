#pragma once

namespace eng {
class GameObject;
}

namespace game {

class EncounterPreviewModeController;

// The encounter preview's formation preview as the running game builds it on the preview screen: the view
// with its stage, sprite parents and camera picture, and its button bar, with the screen's start-up,
// opening, closing and frames handed to the view. The enemy previewed is the lead foe of the entry's
// formation.
class FormationPreviewScene {
public:
    FormationPreviewScene() = delete;

    // Where the bar's buttons stand on the preview's canvas (their centres), each this size.
    static constexpr float kButtonWidth = 200.0f;
    static constexpr float kButtonHeight = 60.0f;
    static constexpr float kButtonsY = -500.0f;
    static constexpr float kSwitchX = 400.0f;
    static constexpr float kNextX = 600.0f;
    static constexpr float kBattleX = 800.0f;
    static constexpr float kFourthX = 1000.0f;

    static void Build(EncounterPreviewModeController& preview, eng::GameObject* canvas);
};

}  // namespace game
