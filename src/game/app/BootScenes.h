#pragma once

#include <string>

namespace eng {
class GameObject;
class TextAsset;
}  // namespace eng

namespace game {

// Registers the sample's scenes with the engine's scene catalogue in one place: the first scene (the
// start-up controller and the managers it creates) and every scene set's scenes, with the boot flow on the
// first scene set's main scene and the main scene root on the main scene set's. Call once the engine exists,
// before booting the first scene.
class BootScenes {
public:
    static constexpr const char* kFirstScene = "Boot";
    // The standalone start's scene: the managers UI screens need and the StandaloneBoot entry.
    static constexpr const char* kStandaloneScene = "Standalone";
    // The stand-alone developer scene: the managers its start brings up and the DebugSceneEntry with its
    // panel. The host starts it with --developer-scene while the developer tools are on.
    static constexpr const char* kDeveloperScene = "DeveloperScene";
    // The UI scene's game screen: the picture the screen manager composes, with its screen view fitter.
    static constexpr const char* kGameScreenName = "GameScreen";
    // The camera entries of the first scene's camera manager.
    static constexpr int kCameraCount = 27;
    // The sound engine's configuration, which the first scene's sound object holds.
    static constexpr const char* kSoundConfiguration = "sound/engine_config";

    static void RegisterAll();
    // Builds the first scene's objects into the active scene (the host's and the tests' first scene).
    static void BuildFirstScene();
    static void BuildStandaloneScene();
    static void BuildDeveloperScene();
    // The first scene's sound object: the sound engine (started from the configuration; none leaves it
    // inactive), the bank registry and the sound manager, woken together once all three are on it.
    static eng::GameObject* AddSound(eng::TextAsset* configuration);
    // The developer tools' overlay kept across scenes: its read-outs (frame rate, memory, time limit) and
    // battle log view under its panel, with the toggle of its gestures. The boot adds it only while the
    // developer tools are on.
    static eng::GameObject* AddDebugOverlay();
    // Registers the developer's scenes: the main set's two debug scenes, whose roots (DebugSceneRootA, and
    // DebugSceneRootB with the overlay's mode hooks) hold their canvas, action button and hint. The boot
    // registers them only while the developer tools are on.
    static void RegisterDebugScenes();
    // The field scene's root (the main set's first scene): the field scene controller, its input gate, its
    // view parent, its view pool and its touch pointer.
    static void BuildFieldScene(eng::GameObject* root);
    // The map graphics scene (the main set's third scene, shown in main states 3, 4 and 11): its
    // MapGraphicsSceneRoot, and the field's on-screen display (MapGraphics) with its layout under the scene's
    // canvas, the object named kFieldHudName.
    static constexpr const char* kFieldHudName = "FieldHud";
    static void BuildMapGraphicsScene(eng::GameObject* root);
    // Whether RegisterAll gives the main set's first scene the field (on by default; a test of the main
    // scene's own start-up turns it off and the scene keeps a plain root).
    static bool& FieldSceneEnabled();
};

}  // namespace game
