#pragma once

#include <optional>

namespace game {

// Which family of menus and battle windows the game builds: the pointer-driven ones (buttons, taps and
// swipes: the pointer field menu frame, the button battle windows) or the key-driven ones. A touch device's
// build ships the pointer-driven family and a desktop build the key-driven one; a build setting may pick
// either on any platform (a tablet with a keyboard plays the key-driven menus). Main thread only.
class InterfaceFamily {
public:
    // The build's setting when one is given, else the platform's: pointer-driven on the two touch platforms.
    static bool IsPointerDriven();
    // None leaves the choice to the platform. Reset with the engine.
    static void SetPointerDriven(std::optional<bool> pointerDriven);

    // Which title screen the build shows: the pointer family's grouped title menu (true) or the key-driven
    // title menu (false, the default on every platform: the grouped one is a build setting of its own, so a
    // touch build keeps the key-driven title unless it picks the grouped one).
    static bool UsesGroupedTitle();
    // Reset with the engine.
    static void SetGroupedTitle(bool grouped);
};

}  // namespace game
