#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

// Provider base of ValueScaleHook (hub slot MenuHookM): prices and other scaled values of the shops,
// popups and title screens.
class ValueScaleProvider : public SlotProvider<HubSlot::MenuHookM> {
public:
    virtual std::int32_t Scale(std::int32_t a, std::int32_t b) const { return Product(a, b); }
    virtual float Factor(std::int32_t /*value*/) const { return 1.0f; }
    virtual bool Test(std::int32_t /*a*/, std::int32_t /*b*/) const { return false; }

    // a × b with 32-bit wrap-around, never the undefined overflow of signed multiplication.
    static std::int32_t Product(std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    }
};

}  // namespace game
