#pragma once

#include <cstdint>

#include "game/data/hooks/OverrideHook.h"
#include "game/data/hooks/ValueScaleProvider.h"

namespace game {

// The hook of hub slot MenuHookM.
class ValueScaleHook final : public HookOf<ValueScaleProvider> {
public:
    // The price of `b` pieces at unit price `a`: a × b (wrapping at 32 bits, as the game's arithmetic does)
    // without a provider.
    std::int32_t Scale(std::int32_t a, std::int32_t b) const {
        return Provider() != nullptr ? Provider()->Scale(a, b) : ValueScaleProvider::Product(a, b);
    }
    float Factor(std::int32_t value) const {
        return Provider() != nullptr ? Provider()->Factor(value) : 1.0f;
    }
    bool Test(std::int32_t a, std::int32_t b) const {
        return Provider() != nullptr && Provider()->Test(a, b);
    }
};

}  // namespace game
