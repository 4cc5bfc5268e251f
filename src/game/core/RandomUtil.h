#pragma once

#include <span>

namespace game {

// Draws from the engine's one global generator. Integer draws exclude their upper bound (and answer the
// lower bound when both are equal); float draws include both ends. Main thread only.
class RandomUtil {
public:
    RandomUtil() = delete;

    // [0, n)
    static int Range(int n);
    // [0, n]
    static int RangeInclusive(int n);
    // [a, b)
    static int RangeBetween(int a, int b);
    // [a, b]
    static int RangeInclusiveFrom(int a, int b);
    // [0, x]
    static float RangeFloat(float x);
    // [a, b]
    static float RangeFloatBetween(float a, float b);
    // a chances in b: true when a draw in [0, b) falls below a.
    static bool Chance(int a, int b);

    // Index i with probability weights[i] / total. All weights 0 give the final index, no weights -1.
    // Throws OverflowException when the weights sum beyond the 32-bit range.
    static int PickWeighted(std::span<const int> weights);
    // The same over float weights; a roll equal to the total lands on the final index. With `log`, the
    // roll is written to the engine console.
    static int PickWeightedFloat(std::span<const float> weights, bool log);

    // Reseeds the global generator from the local clock and answers the seed.
    static int Reseed();
};

}  // namespace game
