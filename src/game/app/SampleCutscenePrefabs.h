#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The sample game's cut-scene prefabs: the cut-scene screen and the button guide built here, the stages
// from their stage files (cutscene/*.stage.txt), for every name of the registry's three stage groups.
class SampleCutscenePrefabs {
public:
    SampleCutscenePrefabs() = delete;

    // Registers the builders under the registry's addresses; a stage file that is missing or does not read
    // is an error line naming it, and that stage is left out.
    static void Register();
    // The screen: its camera, a 1920-wide canvas scaler, the backdrop, the live picture and the snapshot.
    static void BuildScreen(eng::GameObject* root);
    // The guide: its entry holder (key guide entry, canvas group, animator), the text, the icon and the
    // marker.
    static void BuildGuide(eng::GameObject* root);
};

}  // namespace game
