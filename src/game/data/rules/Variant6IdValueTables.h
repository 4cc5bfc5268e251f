#pragma once

#include <cstdint>

#include "game/data/hooks/RewardValueProvider.h"

namespace game {

// Build variant 6's two value tables of the reward values, keyed by the same nine ids; an id neither table
// holds answers 0.
class Variant6IdValueTables final : public RewardValueProvider {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t VariantId() const override { return kVariantId; }

    std::int32_t ValueA(std::int32_t id) const override;
    std::int32_t ValueB(std::int32_t id) const override;
};

}  // namespace game
