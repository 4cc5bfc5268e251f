#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// The capped sums of the party operations (HP, bonuses, pools, parameters, inventory counts).
class SaturatingMath {
public:
    SaturatingMath() = delete;

    // Sums that are then capped are taken in 64 bits so that a large amount cannot wrap below the cap.
    static std::int32_t CappedSum(std::int64_t a, std::int64_t b, std::int64_t cap) {
        const std::int64_t sum = std::min(a + b, cap);
        return static_cast<std::int32_t>(
            std::max<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min()));
    }
    // a + b, held within the 32-bit range.
    static std::int32_t SaturatedSum(std::int32_t a, std::int32_t b) {
        const std::int64_t sum = std::int64_t{a} + b;
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    }
};

}  // namespace game
