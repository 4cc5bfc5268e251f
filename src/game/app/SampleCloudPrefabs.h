#pragma once

namespace eng {
class GameObject;
}

namespace game::save {
class CloudSyncScreen;
}

namespace game {

// The cloud-save screens of the sample, built by code: the compact slot row, the two slot windows and the two
// compare screens (the slot screens' registry group, `slot_screen`, whose detailed row is the save page's),
// and the top screen the cloud-save mode opens. Buttons have a face that takes the pointer at a fixed place
// (the places below, on a screen whose origin is the canvas's); texts let the pointer through.
class SampleCloudPrefabs {
public:
    SampleCloudPrefabs() = delete;

    // Where the pointer finds the buttons (centres).
    static constexpr float kUploadPanelX = 480.0f;
    static constexpr float kDownloadPanelX = 1440.0f;
    static constexpr float kPanelButtonY = 800.0f;
    static constexpr float kBackX = 1700.0f;
    static constexpr float kTopBackY = 80.0f;
    static constexpr float kCompareConfirmX = 960.0f;
    static constexpr float kCompareButtonY = 200.0f;
    static constexpr float kCompareBackY = 200.0f;
    static constexpr float kButtonWidth = 300.0f;
    static constexpr float kButtonHeight = 80.0f;

    // Registers a builder under the registry's address of each of the six prefabs of the cloud screens
    // (nothing for a name the registry lacks or an address already registered).
    static void Register();

    static void BuildSummaryRow(eng::GameObject* root);
    static void BuildLocalWindow(eng::GameObject* root);
    static void BuildRemoteWindow(eng::GameObject* root);
    static void BuildUploadScreen(eng::GameObject* root);
    static void BuildDownloadScreen(eng::GameObject* root);
    // The top screen with its two entry panels, inactive.
    static save::CloudSyncScreen* BuildSyncScreen(eng::GameObject* root);
};

}  // namespace game
