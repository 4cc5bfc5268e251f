#pragma once

namespace game {

// The developer tools' start scenes of their own, which the host starts in place of the game's first scene
// while the developer tools are on: the message key checker (--message-checker) and the debug launcher
// (--debug-launcher). Each brings up only the managers its entry reaches.
class DeveloperStartScenes {
public:
    static constexpr const char* kMessageCheckScene = "MessageCheck";
    // The checker's list: rows of this height, this many visible.
    static constexpr int kKeyRowHeight = 40;
    static constexpr int kKeyRowsShown = 12;
    static constexpr int kKeyRowWidth = 600;

    static void RegisterAll();
    // The managers (asset loader, master data, message tables, fonts, input, the platform service and the
    // pointer events), the message window on its two layers, and the MessageCheckEntry with its page
    // (inactive until the entry's services are up): the filter field and the key list.
    static void BuildMessageCheckScene();
};

}  // namespace game
