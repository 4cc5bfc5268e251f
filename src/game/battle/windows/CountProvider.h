#pragma once

#include <cstdint>

#include "game/data/hooks/CountRule.h"

namespace game {

// Build variant 6's count rule: how many whole times n fits into the count; 0 for n <= 0 and for a count
// below n.
class CountProvider final : public CountRule {
public:
    static constexpr std::int32_t kVariantId = 6;

    std::int32_t VariantId() const override { return kVariantId; }
    std::int32_t CountFits(std::int32_t count, std::int32_t n) const override {
        return n <= 0 || count < n ? 0 : count / n;
    }
};

}  // namespace game
