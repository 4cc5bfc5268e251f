#pragma once

#include <functional>

#include "game/core/Seam.h"

namespace game {

// The item storage host's side of the event commands, which the host on the UI scene's managers fills while
// it lives (ItemStorageHost, menu/owned): open a visit with the screen's open flag, and whether one is open.
// Empty: no storage opens, and none is open. One set per running engine.
struct ItemStorageSeams : Seam<ItemStorageSeams> {
    std::function<void(bool flag)> open;
    std::function<bool()> isOpen;

    // Whether a host took the open.
    bool Open(bool flag) const {
        if (!open)
            return false;
        open(flag);
        return true;
    }
    bool IsOpen() const { return isOpen && isOpen(); }
};

}  // namespace game
