#pragma once

#include <string>

namespace game {

// Registers the sample's scenes with the engine's scene catalogue in one place: the first scene (the
// start-up controller and the managers it creates) and every scene set's scenes, with the boot flow on the
// first scene set's main scene and the main scene root on the main scene set's. Call once the engine exists,
// before booting the first scene.
class BootScenes {
public:
    static constexpr const char* kFirstScene = "Boot";
    // The camera entries of the first scene's camera manager.
    static constexpr int kCameraCount = 27;

    static void RegisterAll();
    // Builds the first scene's objects into the active scene (the host's and the tests' first scene).
    static void BuildFirstScene();
};

}  // namespace game
