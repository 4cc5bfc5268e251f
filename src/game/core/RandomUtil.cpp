/*
 * Wraps the engine's random generator in integer and float ranges, odds and weighted picks.
 * Integer draws exclude the upper bound, so the inclusive variants go through PlusOne. The
 * weighted picks draw a roll below the sum of the weights and subtract weights until it turns
 * negative. Reseed restarts the generator that all of them share.
 */
#include "game/core/RandomUtil.h"

#include <cstdint>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/math/Random.h"
#include "engine/platform/SystemClock.h"

namespace game {

namespace {
// Inclusive bounds are passed to the exclusive draw as b + 1. At the top of the range this wraps, as the
// 32-bit arithmetic the game's numbers follow does, instead of overflowing.
int PlusOne(int b) {
    // Unsigned addition wraps where signed overflow would be undefined: 2147483647 becomes
    // -2147483648.
    return static_cast<int>(static_cast<std::uint32_t>(b) + 1u);
}
}  // namespace

int RandomUtil::Range(int n) {
    return eng::Random::Range(0, n);
}

int RandomUtil::RangeInclusive(int n) {
    return eng::Random::Range(0, PlusOne(n));
}

int RandomUtil::RangeBetween(int a, int b) {
    return eng::Random::Range(a, b);
}

int RandomUtil::RangeInclusiveFrom(int a, int b) {
    return eng::Random::Range(a, PlusOne(b));
}

float RandomUtil::RangeFloat(float x) {
    return eng::Random::Range(0.0f, x);
}

float RandomUtil::RangeFloatBetween(float a, float b) {
    return eng::Random::Range(a, b);
}

bool RandomUtil::Chance(int a, int b) {
    // True in a out of b cases: with 3 and 10, the draws 0, 1 and 2 succeed.
    return eng::Random::Range(0, b) < a;
}

int RandomUtil::PickWeighted(std::span<const int> weights) {
    std::int64_t total = 0;
    for (int w : weights) {
        total += w;
        // Tested after each addition, so the cast to int below loses nothing.
        if (total > std::numeric_limits<int>::max() || total < std::numeric_limits<int>::min())
            throw eng::OverflowException("The weights sum beyond the 32-bit range (" + std::to_string(total) +
                                         " so far)");
    }
    std::int64_t roll = eng::Random::Range(0, static_cast<int>(total));
    const int count = static_cast<int>(weights.size());
    for (int i = 0; i < count; ++i) {
        // With weights 2, 3, 5 and a roll of 4, the roll becomes 2, then -1, which picks index 1.
        roll -= weights[static_cast<std::size_t>(i)];
        if (roll < 0)
            return i;
    }
    return count - 1;
}

int RandomUtil::PickWeightedFloat(std::span<const float> weights, bool log) {
    float total = 0.0f;
    for (float w : weights)
        total += w;
    float roll = eng::Random::Range(0.0f, total);
    if (log)
        eng::Debug::Log(fmt::format("Weighted pick roll: {}", roll));
    const int count = static_cast<int>(weights.size());
    for (int i = 0; i < count; ++i) {
        roll -= weights[static_cast<std::size_t>(i)];
        if (roll < 0.0f)
            return i;
    }
    // Reached when rounding or a roll equal to the total leaves nothing negative; an empty span
    // gives -1.
    return count - 1;
}

int RandomUtil::Reseed() {
    // Keeps the low 32 bits of the tick count; returning the seed lets a caller repeat the
    // sequence.
    const auto seed = static_cast<int>(static_cast<std::uint32_t>(eng::SystemClock::NowTicks()));
    eng::Random::InitState(seed);
    return seed;
}

}  // namespace game
