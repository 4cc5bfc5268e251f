#pragma once

#include <functional>

#include "game/core/Seam.h"

namespace game {

// The save point host's side of the event commands, which the host on the UI scene's managers fills while it
// lives (SavePointHost, menu/party): open a visit of the save point's party panel, and whether one is open.
// Empty: no save point opens, and none is open. One set per running engine.
struct SavePointSeams : Seam<SavePointSeams> {
    std::function<void()> open;
    std::function<bool()> isOpen;

    // Whether a host took the open.
    bool Open() const {
        if (!open)
            return false;
        open();
        return true;
    }
    bool IsOpen() const { return isOpen && isOpen(); }
};

}  // namespace game
