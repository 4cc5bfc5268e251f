#pragma once

#include <cstdint>
#include <optional>

#include "game/data/hooks/FloatParamsRuleProvider.h"

namespace game {

// Build variant 6's floating-point parameters: a rate of 6, a step of a quarter, and a count scaled by 1/32
// (a count of 8 when none is given).
class FloatParamsProvider final : public FloatParamsRuleProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kDefaultCount = 8;

    std::int32_t VariantId() const override { return kVariantId; }
    float GetRate() const override { return 6.0F; }
    float GetStep() const override { return 0.25F; }
    float GetScaledValue(std::optional<std::int32_t> count) const override {
        return static_cast<float>(count.value_or(kDefaultCount)) / 32.0F;
    }
};

}  // namespace game
