#pragma once

#include "engine/math/RandomGenerator.h"

namespace eng {

// The engine's static random facade. All callers share one generator, so reseeding it (for seeded
// generation, say) changes every later draw, as in the engine; the generator belongs to the current
// Engine context, so each test starts from a fresh one.
class Random {
public:
    using State = RandomGenerator::State;

    Random() = delete;

    // The generator of the current Engine context (defined with the Engine).
    static RandomGenerator& Global();

    static void InitState(int seed) { Global().InitState(seed); }
    // min <= x < max; min when the bounds are equal; with min > max the result lies in (max, min].
    static int Range(int min, int max);
    // min <= x <= max, both ends reachable.
    static float Range(float min, float max);
    // Mixed bounds such as (0, 2.5f) draw a float, as the engine's overloads would.
    template <typename A, detail::FloatBoundPair<A> B>
    static float Range(A min, B max) {
        return Range(static_cast<float>(min), static_cast<float>(max));
    }
    // A value in [0, 1], both ends included.
    static float value();
    static State state();
    static void set_state(const State& state);
};

}  // namespace eng
