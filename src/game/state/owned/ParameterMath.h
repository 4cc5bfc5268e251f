#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

// The arithmetic of the parameter formulas. Sums are taken in 64 bits, so that terms which together pass the
// 32-bit range cannot wrap around before a cap is applied; a result is brought back into the 32-bit range
// by saturation.
class ParameterMath {
public:
    ParameterMath() = delete;

    static std::int32_t Saturate(std::int64_t value) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    }

    // min(cap, max(0, value)).
    static std::int32_t Clamp(std::int64_t value, std::int32_t cap) {
        return Saturate(std::min<std::int64_t>(cap, std::max<std::int64_t>(0, value)));
    }

    // min(cap, value), no lower bound.
    static std::int32_t Cap(std::int64_t value, std::int32_t cap) {
        return Saturate(std::min<std::int64_t>(cap, value));
    }

    // The value as a percentage of the cap: value / cap * 100 in single precision, at most 100, truncated
    // toward zero, at most the ceiling. A cap that is not positive has no percentage: 0.
    static std::int32_t Percent(std::int32_t value, std::int32_t cap, std::int32_t ceiling) {
        if (cap <= 0)
            return 0;
        const float ratio = static_cast<float>(value) / static_cast<float>(cap) * 100.0f;
        const float bounded = std::min(ratio, 100.0f);
        return std::min(static_cast<std::int32_t>(std::trunc(bounded)), ceiling);
    }
};

}  // namespace game
