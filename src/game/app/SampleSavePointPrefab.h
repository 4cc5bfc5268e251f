#pragma once

namespace eng {
class GameObject;
}

namespace game {

// A save point's party panel and the save slot dialog it asks in, as the sample builds them by code.
class SampleSavePointPrefab {
public:
    SampleSavePointPrefab() = delete;

    // Where the parts stand on the 1920 x 1080 screen: the caption button above a column of member rows, and
    // the dialog's two buttons side by side (the second, the yes, on the left), as the pointer-driven save
    // page places its popup's.
    static constexpr float kCaptionX = 960.0f;
    static constexpr float kCaptionY = 900.0f;
    static constexpr float kFirstRowY = 760.0f;
    static constexpr float kRowPitch = 110.0f;
    static constexpr float kDialogButtonY = 300.0f;
    static constexpr float kDialogSecondX = 800.0f;
    static constexpr float kDialogFirstX = 1100.0f;

    // The panel (`ui_popup_panels` / `save_point`): its caption with the button and label, and a member row
    // per party place.
    static void BuildPanel(eng::GameObject* root);
    // The dialog (`ui_save_detail` / `save_point_detail`): the save slot dialog with its buttons placed.
    static void BuildDialog(eng::GameObject* root);
};

}  // namespace game
