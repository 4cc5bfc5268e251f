#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The developer tools' start scenes of their own, which the host starts in place of the game's first scene
// while the developer tools are on: the message key checker (--message-checker), the effect preview
// (--effect-preview), the battle calculation test (--calc-test) and the debug launcher
// (--debug-launcher, which the game's own start brings up in place of the title). The checker's scene brings
// up only the managers its entry reaches.
class DeveloperStartScenes {
public:
    static constexpr const char* kMessageCheckScene = "MessageCheck";
    // The effect preview's scene (--effect-preview): its stage plays the battle effects on formation 1 and
    // the party; its list holds this many buttons a copy.
    static constexpr const char* kEffectPreviewScene = "EffectPreview";
    static constexpr int kEffectListButtons = 8;
    // The battle calculation test's scene (--calc-test).
    static constexpr const char* kCalcTestScene = "CalcTest";
    static constexpr int kCameraEntries = 27;
    // The size of the preview's four layer textures.
    static constexpr int kLayerTextureWidth = 320;
    static constexpr int kLayerTextureHeight = 180;
    // The checker's list: rows of this height, this many visible.
    static constexpr int kKeyRowHeight = 40;
    static constexpr int kKeyRowsShown = 12;
    static constexpr int kKeyRowWidth = 600;

    // The launcher's buttons, side by side under its list.
    static constexpr int kLauncherButtonWidth = 200;
    static constexpr int kLauncherButtonHeight = 60;
    // Where the first button's centre lies (below the prompt of the kept canvas).
    static constexpr int kLauncherButtonsX = 600;
    static constexpr int kLauncherButtonsY = -400;

    static void RegisterAll();
    // Whether the title scene holds the debug launcher in place of the title (the host's --debug-launcher):
    // the game starts as ever, and the launcher comes up where the title would.
    static bool& LauncherInPlaceOfTitle();
    // The launcher's parts under the title scene's root: its canvas, the drop-down of the character records
    // with the id and name searches, the memo, number and toggle, the status text, and the start and save
    // buttons; the settings file in the persistent folder the host writes.
    static void BuildLauncher(eng::GameObject* root);
    // The managers (asset loader, master data, message tables, fonts, input, the platform service and the
    // pointer events), the message window on its two layers, and the MessageCheckEntry with its page
    // (inactive until the entry's services are up): the filter field and the key list.
    static void BuildMessageCheckScene();
    // The managers its boot reaches (with the sound manager, the shake controller and the camera manager's
    // entries), the four layer pictures whose render textures camera entries 6 to 9 draw into (bound by the
    // boot's CameraTextureBinder), the EffectPreviewScene root with its controller (formation 1; the targets
    // are the foes), stage parents, stopwatch, result panel and the effect list of every `table44` record;
    // once the registry is in, the battle's prefab builders and effect files are registered.
    static void BuildEffectPreviewScene();
    // The managers its boot reaches (with the event manager), the battle's implementation classes offered
    // to their registries, and the CalcTestScene root with its screen: the character panel (three number
    // fields, the build button and the six slot categories), the monster and command pickers (the sample's
    // monsters with a name; the abilities with an effect set), the count field, the two run buttons, the
    // copy button and the line view the statistics and status dumps go to.
    static void BuildCalcTestScene();
};

}  // namespace game
