#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The roots of the small scenes the running game builds: the main set's hosted content (state 15's scene),
// the loading set's result screen (with the builder of its screen prefab) and scene set B's compact UI.
class SmallSceneRoots {
public:
    SmallSceneRoots() = delete;

    static void BuildHostedContentScene(eng::GameObject* root);
    static void BuildResultScene(eng::GameObject* root);
    static void BuildCompactUiScene(eng::GameObject* root);
    // The result screen prefab: the screen with its first element (hidden until revealed).
    static void BuildResultScreen(eng::GameObject* root);
    // Registers the result screen prefab's builder under its registry address (nothing when the registry
    // lacks it or it is built already).
    static void RegisterPrefabs();
};

}  // namespace game
