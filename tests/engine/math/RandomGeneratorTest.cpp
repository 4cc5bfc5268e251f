/*
 * Compares the generator with known sequences and checks the bounds of its integer and float
 * ranges. Seeding fills a four-word state, and each draw advances it, so the tests save, restore
 * or reset that state wherever the exact next output matters. Range tests use fixed seeds and many
 * draws, which keeps them repeatable; the float end points are instead reached by placing a chosen
 * state directly.
 */
#include "engine/math/RandomGenerator.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <set>
#include <type_traits>
#include <vector>

namespace eng {
namespace {

// Takes the generator by reference, so the caller's state moves on by count steps and a second
// call continues the sequence.
std::vector<std::uint32_t> Draw(RandomGenerator& generator, int count) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(generator.NextUInt());
    }
    return values;
}

// With s0 = 0 the next output of the generator is s3 ^ (s3 >> 19).
RandomGenerator::State StateWithS3(std::uint32_t s3) {
    // The middle words do not enter the next output. Being non-zero, they also keep the state from
    // being all zeros when s3 is 0, a state xorshift can never leave.
    return {0u, 1u, 2u, s3};
}

TEST(RandomGeneratorTest, SeedingAndStepsMatchTheReferenceXorshift) {
    // Values from an independent implementation of the seeding rule and xorshift128.
    struct Case {
        int seed;
        RandomGenerator::State state;
        std::vector<std::uint32_t> first;
    };
    // For seed 0 the first word is 0, so the first output comes from the last word alone:
    // 0x714acb3f ^ (0x714acb3f >> 19) = 0x714ac516, which is 1900725526.
    const Case cases[] = {
        {0,
         {0x0u, 0x1u, 0x6c078966u, 0x714acb3fu},
         {1900725526u, 1900725046u, 559298752u, 107093222u, 556206921u}},
        {12345,
         {0x3039u, 0x7770877eu, 0x3459e2b7u, 0x28cb6134u},
         {692788716u, 3673367756u, 558115199u, 1391799970u, 589364589u}},
        {-1,
         {0xffffffffu, 0x93f8769cu, 0x66c4478du, 0x695afa2u},
         {110471304u, 1451848272u, 305508131u, 3111582328u, 302830646u}},
    };
    for (const Case& c : cases) {
        RandomGenerator generator(c.seed);
        // The state is compared before drawing because the draws below overwrite it.
        EXPECT_EQ(generator.state(), c.state) << c.seed;
        EXPECT_EQ(Draw(generator, 5), c.first) << c.seed;
    }
}

TEST(RandomGeneratorTest, ReseedingOrRestoringTheStateRepeatsTheSequence) {
    RandomGenerator generator;
    generator.InitState(42);
    std::vector<std::uint32_t> first = Draw(generator, 20);
    // Saved after 20 draws, this state must lead to the second batch without the first being
    // replayed.
    RandomGenerator::State middle = generator.state();
    std::vector<std::uint32_t> next = Draw(generator, 20);

    generator.InitState(42);
    EXPECT_EQ(Draw(generator, 20), first);
    generator.set_state(middle);
    EXPECT_EQ(Draw(generator, 20), next);
    RandomGenerator other(43);
    EXPECT_NE(Draw(other, 20), first);
}

TEST(RandomGeneratorTest, IntRangeExcludesTheUpperBound) {
    struct Case {
        int min;
        int max;
        int lowest;   // smallest value allowed
        int highest;  // largest value allowed
    };
    // The widest pair spans 2^32 - 1 values, more than a signed int can count, so a plain max -
    // min in int would overflow. The one-wide pairs leave a single allowed value, which exposes an
    // error of one at either limit.
    const Case cases[] = {
        {0, 10, 0, 9},
        {-5, 5, -5, 4},
        {0, 1, 0, 0},
        {7, 7, 7, 7},    // equal bounds give the bound
        {10, 0, 1, 10},  // reversed: (max, min]
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
        {INT_MAX, INT_MIN, INT_MIN + 1, INT_MAX},
        {INT_MIN, INT_MIN + 1, INT_MIN, INT_MIN},
        {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        RandomGenerator generator(2024);
        for (int i = 0; i < 2000; ++i) {
            int v = generator.Range(c.min, c.max);
            // The fatal assertion ends the test at the first bad draw instead of reporting
            // thousands of them.
            ASSERT_GE(v, c.lowest) << c.min << ".." << c.max;
            ASSERT_LE(v, c.highest) << c.min << ".." << c.max;
        }
    }
}

TEST(RandomGeneratorTest, SmallIntRangesReachEveryAllowedValue) {
    // With 1000 draws for six values, leaving one out by chance is extremely unlikely, and the
    // fixed seed makes the outcome the same on each run.
    RandomGenerator generator(7);
    std::set<int> forward;
    std::set<int> reversed;
    for (int i = 0; i < 1000; ++i) {
        forward.insert(generator.Range(0, 6));
        reversed.insert(generator.Range(6, 0));
    }
    EXPECT_EQ(forward, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(reversed, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(RandomGeneratorTest, FloatRangeIncludesBothBounds) {
    // The lowest 23 bits of the next output decide the fraction: all zeros give the lower bound, all ones
    // the upper.
    RandomGenerator generator;
    generator.set_state(StateWithS3(0x0u));
    EXPECT_EQ(generator.value(), 0.0f);
    generator.set_state(StateWithS3(0x7FFFF0u));  // 0x7FFFF0 ^ 0xF == 0x7FFFFF
    EXPECT_EQ(generator.value(), 1.0f);

    // Each draw advances the state, so it is set again before the next expectation.
    generator.set_state(StateWithS3(0x0u));
    EXPECT_EQ(generator.Range(-2.5f, 7.25f), -2.5f);
    generator.set_state(StateWithS3(0x7FFFF0u));
    EXPECT_EQ(generator.Range(-2.5f, 7.25f), 7.25f);
    generator.set_state(StateWithS3(0x7FFFF0u));
    // Exact equality matters here: 0.1 and 0.3 are not exact in binary, and rounding in the
    // interpolation must not miss the upper bound.
    EXPECT_EQ(generator.Range(0.1f, 0.3f), 0.3f);
    generator.set_state(StateWithS3(0x7FFFF0u));
    EXPECT_EQ(generator.Range(3.0f, 1.0f), 1.0f);  // reversed bounds
}

TEST(RandomGeneratorTest, FloatDrawsStayWithinTheirBounds) {
    struct Case {
        float min;
        float max;
    };
    const float big = std::numeric_limits<float>::max();
    // For the pair of largest floats, max - min overflows to infinity, and the last pair mixes
    // magnitudes 60 powers of ten apart. The draws must still be finite and inside the bounds.
    const Case cases[] = {{0.0f, 1.0f}, {0.1f, 0.3f}, {-1000.5f, 1e-3f}, {5.0f, -5.0f},
                          {-big, big},  {2.0f, 2.0f}, {1e-30f, 1e30f}};
    for (const Case& c : cases) {
        RandomGenerator generator(99);
        // Reversed bounds are allowed, so they are sorted before the comparison.
        float low = c.min < c.max ? c.min : c.max;
        float high = c.min < c.max ? c.max : c.min;
        for (int i = 0; i < 20000; ++i) {
            float v = generator.Range(c.min, c.max);
            ASSERT_GE(v, low) << c.min << ".." << c.max;
            ASSERT_LE(v, high) << c.min << ".." << c.max;
        }
    }
    RandomGenerator generator(5);
    for (int i = 0; i < 20000; ++i) {
        float v = generator.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(RandomGeneratorTest, MixedBoundsDrawAFloat) {
    RandomGenerator generator(3);
    // One float bound is enough to select the float draw; as integers, 2.5 would lose its
    // fraction.
    auto v = generator.Range(0, 2.5f);
    static_assert(std::is_same_v<decltype(v), float>);
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 2.5f);
}

}  // namespace
}  // namespace eng
