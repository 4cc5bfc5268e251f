#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

// The battle's integer arithmetic: 32-bit signed values that wrap silently, as the game's formulas expect,
// without the undefined behaviour of a signed overflow in C++. Products and sums are taken in 64 bits and
// wrapped back to 32; converting a fractional value to an int truncates toward zero, with the values no
// int holds (NaN, beyond the range) fixed: NaN reads 0 and the rest saturate. Every formula uses these.
class WrapMath {
public:
    WrapMath() = delete;

    // The low 32 bits of the value, as a signed int (two's complement).
    static constexpr std::int32_t Wrap(std::int64_t value) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
    }
    static constexpr std::int32_t Add(std::int32_t a, std::int32_t b) {
        return Wrap(static_cast<std::int64_t>(a) + b);
    }
    static constexpr std::int32_t Sub(std::int32_t a, std::int32_t b) {
        return Wrap(static_cast<std::int64_t>(a) - b);
    }
    static constexpr std::int32_t Mul(std::int32_t a, std::int32_t b) {
        return Wrap(static_cast<std::int64_t>(a) * b);
    }
    // Truncating division; the one quotient that does not fit (the lowest int by -1) wraps, and a divisor of
    // 0 is the caller's to rule out.
    static constexpr std::int32_t Div(std::int32_t a, std::int32_t b) {
        return Wrap(static_cast<std::int64_t>(a) / b);
    }
    static constexpr std::int32_t Negate(std::int32_t a) { return Wrap(-static_cast<std::int64_t>(a)); }

    // Toward zero; NaN 0, beyond the range the nearest end.
    static std::int32_t Truncate(double value) {
        if (std::isnan(value))
            return 0;
        if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
            return std::numeric_limits<std::int32_t>::max();
        if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
            return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(value);
    }
    static std::int32_t Truncate(float value) { return Truncate(static_cast<double>(value)); }
    // value x factor in the factor's precision, truncated as above: the formulas name the precision of each
    // fractional factor, and single and double precision truncate differently near whole numbers.
    static std::int32_t Scale(std::int32_t value, float factor) {
        return Truncate(static_cast<float>(value) * factor);
    }
    static std::int32_t Scale(std::int32_t value, double factor) {
        return Truncate(static_cast<double>(value) * factor);
    }
};

}  // namespace game
