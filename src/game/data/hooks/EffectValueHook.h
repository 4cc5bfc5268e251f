/*
 * Passes an effect's parameter to the installed provider; the fallback 0 equals the provider
 * base's default, so both cases give the same value.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/EffectValueProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The effect value hook; 0 without a provider.
class EffectValueHook final : public SideHookOf<EffectValueProvider> {
public:
    std::string Name() const override { return "EffectValueHook"; }
    std::int32_t ValueFor(std::int32_t effectParameter) const {
        return Provider() != nullptr ? Provider()->ValueFor(effectParameter) : 0;
    }
};

}  // namespace game
