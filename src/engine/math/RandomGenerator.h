#pragma once

#include <cstdint>
#include <type_traits>

namespace eng {

namespace detail {

// Bounds of which at least one is floating-point: such a draw is a float draw.
template <typename B, typename A>
concept FloatBoundPair = std::is_arithmetic_v<A> && std::is_arithmetic_v<B> &&
    (std::is_floating_point_v<A> || std::is_floating_point_v<B>);

}  // namespace detail

// A small deterministic xorshift128 generator. Every random draw of the game goes through one of these,
// so a seed (or a saved State) reproduces a run exactly.
class RandomGenerator {
public:
    // The full generator state; saving and restoring it continues the same sequence.
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;

        friend bool operator==(const State&, const State&) = default;
    };

    RandomGenerator() { InitState(0); }
    explicit RandomGenerator(int seed) { InitState(seed); }

    void InitState(int seed);
    std::uint32_t NextUInt();

    // min <= x < max; min when the bounds are equal; with min > max the result lies in (max, min].
    int Range(int min, int max);
    // min <= x <= max, both ends reachable; reversed bounds give a value between them as well.
    float Range(float min, float max);
    // Mixed bounds such as (0, 2.5f) draw a float, as the engine's overloads would.
    template <typename A, detail::FloatBoundPair<A> B>
    float Range(A min, B max) {
        return Range(static_cast<float>(min), static_cast<float>(max));
    }
    // A value in [0, 1], both ends included.
    float value();

    State state() const { return state_; }
    void set_state(const State& state) { state_ = state; }

private:
    State state_;
};

}  // namespace eng
