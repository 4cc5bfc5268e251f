#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Seam.h"

namespace game {

// The shop host's side of the event commands, which the host on the UI scene's managers fills while it lives
// (the key shop's ShopScreenHost, menu/title, or PointerShopHost, menu/popups, when the interface is
// pointer-driven): open a visit of a shop by its id, and whether one is open. Empty: no shop opens, and none
// is open. One set per running engine.
struct ShopSeams : Seam<ShopSeams> {
    std::function<void(std::int32_t shopId)> open;
    std::function<bool()> isOpen;

    // Whether a host took the open.
    bool Open(std::int32_t shopId) const {
        if (!open)
            return false;
        open(shopId);
        return true;
    }
    bool IsOpen() const { return isOpen && isOpen(); }

    // Points both at a host while it lives: `self` is a handle to it that tests false once it is gone.
    template <class HostRef>
    void Bind(HostRef self) {
        open = [self](std::int32_t shopId) {
            if (self)
                self->Open(shopId);
        };
        isOpen = [self] { return self && self->IsOpen(); };
    }
    void Clear() {
        open = nullptr;
        isOpen = nullptr;
    }
};

}  // namespace game
