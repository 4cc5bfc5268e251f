#include "engine/math/RandomGenerator.h"

#include <cstdint>

namespace eng {

void RandomGenerator::InitState(int seed) {
    constexpr std::uint32_t kMultiplier = 1812433253u;
    state_.s0 = static_cast<std::uint32_t>(seed);
    state_.s1 = state_.s0 * kMultiplier + 1u;
    state_.s2 = state_.s1 * kMultiplier + 1u;
    state_.s3 = state_.s2 * kMultiplier + 1u;
}

std::uint32_t RandomGenerator::NextUInt() {
    std::uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

int RandomGenerator::Range(int min, int max) {
    if (min == max) {
        return min;
    }
    // The span of two ints needs 33 bits; 64-bit arithmetic keeps INT_MIN..INT_MAX from overflowing.
    std::int64_t low = min;
    std::int64_t high = max;
    if (low < high) {
        auto span = static_cast<std::uint64_t>(high - low);
        return static_cast<int>(low + static_cast<std::int64_t>(NextUInt() % span));
    }
    auto span = static_cast<std::uint64_t>(low - high);
    return static_cast<int>(low - static_cast<std::int64_t>(NextUInt() % span));
}

float RandomGenerator::value() {
    // 23 random bits over 2^23 - 1 steps, so that 0 and 1 are both reachable.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float RandomGenerator::Range(float min, float max) {
    float u = value();
    // Computed in double so that a span wider than the float range cannot overflow, then clamped
    // because rounding must never carry the result past a bound.
    auto result =
        static_cast<float>(static_cast<double>(min) +
                           (static_cast<double>(max) - static_cast<double>(min)) * static_cast<double>(u));
    float low = min < max ? min : max;
    float high = min < max ? max : min;
    if (result < low) {
        return low;
    }
    if (result > high) {
        return high;
    }
    return result;
}

}  // namespace eng
