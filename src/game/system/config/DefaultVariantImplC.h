#pragma once

#include <cstdint>

#include "game/system/config/VariantImpl.h"

namespace game {

// The implementation of contract C used when no class matches the build's variant: it changes nothing
// handed to it (an ability costs its base cost, a value shows as it is) and gives the contract's default
// behaviours (none for the unit, a new party-input behaviour for its identity value).
class DefaultVariantImplC final : public VariantImplC {
public:
    std::int32_t VariantId() const override { return 0; }
    std::int32_t AdjustAbilityCost(const OwnedCharacter* /*user*/, std::int32_t baseCost) const override {
        return baseCost;
    }
    std::int32_t GetDisplayValue(const OwnedCharacter* /*character*/, std::int32_t value) const override {
        return value;
    }
};

}  // namespace game
