/*
 * Checks the random helpers both by sampling and by forcing single draws. NextDrawIs writes the
 * state of the global generator, so the very next draw is known and a boundary roll can be tested
 * exactly; it has to be called again before each forced draw. The sampled tests use whatever state
 * the generator is in and check ranges over many draws. The last test fixes the clock to make
 * reseeding predictable.
 */
#include "game/core/RandomUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Random.h"
#include "engine/platform/SystemClock.h"
#include "support/EngineTest.h"

namespace {

using game::RandomUtil;

// Sets the global generator so that its next raw 32-bit draw is `bits` (inverting the xorshift output step
// with s0 = 0). Integer draws take bits % span; float draws take the low 23 bits over 2^23 - 1.
void NextDrawIs(std::uint32_t bits) {
    // One xor is enough to undo the output step, because shifting by 19 twice moves all 32 bits
    // out. For bits = 2^19 the stored word is 2^19 + 1, and xoring that with itself shifted by 19
    // gives 2^19 again.
    eng::Random::set_state({0, 0, 0, bits ^ (bits >> 19)});
}

constexpr std::uint32_t kFloatOne = 0x7FFFFF;  // a float draw at its upper bound

using RandomUtilTest = EngineTest;

TEST_F(RandomUtilTest, IntegerDrawsCoverExactlyTheirRanges) {
    struct Case {
        const char* name;
        std::function<int()> draw;
        int lo;
        int hi;  // inclusive
    };
    const Case cases[] = {
        {"Range(5)", [] { return RandomUtil::Range(5); }, 0, 4},
        {"Range(1)", [] { return RandomUtil::Range(1); }, 0, 0},
        {"RangeInclusive(4)", [] { return RandomUtil::RangeInclusive(4); }, 0, 4},
        {"RangeInclusive(0)", [] { return RandomUtil::RangeInclusive(0); }, 0, 0},
        {"RangeBetween(-2, 3)", [] { return RandomUtil::RangeBetween(-2, 3); }, -2, 2},
        {"RangeBetween(6, 6)", [] { return RandomUtil::RangeBetween(6, 6); }, 6, 6},
        {"RangeInclusiveFrom(-2, 2)", [] { return RandomUtil::RangeInclusiveFrom(-2, 2); }, -2, 2},
        {"RangeInclusiveFrom(3, 3)", [] { return RandomUtil::RangeInclusiveFrom(3, 3); }, 3, 3},
    };
    for (const Case& c : cases) {
        // The smallest value, the largest value and the number of distinct values together prove
        // that the range has no gaps. With at most five possible values, 500 draws make a missed
        // one practically impossible. Equal bounds give that bound, even where the upper one is
        // normally excluded, as in RangeBetween(6, 6).
        std::set<int> seen;
        for (int i = 0; i < 500; ++i)
            seen.insert(c.draw());
        EXPECT_EQ(*seen.begin(), c.lo) << c.name;
        EXPECT_EQ(*seen.rbegin(), c.hi) << c.name;
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.hi - c.lo + 1)) << c.name;
    }
}

TEST_F(RandomUtilTest, FloatDrawsIncludeBothEnds) {
    NextDrawIs(kFloatOne);
    EXPECT_EQ(RandomUtil::RangeFloat(2.5f), 2.5f);
    NextDrawIs(0);
    EXPECT_EQ(RandomUtil::RangeFloat(2.5f), 0.0f);
    // The draw is scaled onto the span and added to the lower bound: -1 + 1 * 4 = 3, and a zero
    // draw leaves -1.
    NextDrawIs(kFloatOne);
    EXPECT_EQ(RandomUtil::RangeFloatBetween(-1.0f, 3.0f), 3.0f);
    NextDrawIs(0);
    EXPECT_EQ(RandomUtil::RangeFloatBetween(-1.0f, 3.0f), -1.0f);
}

TEST_F(RandomUtilTest, ChanceIsAOutOfB) {
    int hits = 0;
    // Equal arguments must succeed and a zero chance must fail on every roll, so these two need no
    // forced draw. The even chance is merely required to give both results at least once.
    for (int i = 0; i < 500; ++i) {
        EXPECT_TRUE(RandomUtil::Chance(100, 100));
        EXPECT_FALSE(RandomUtil::Chance(0, 100));
        hits += RandomUtil::Chance(1, 2) ? 1 : 0;
    }
    EXPECT_GT(hits, 0);
    EXPECT_LT(hits, 500);
    NextDrawIs(29);
    EXPECT_TRUE(RandomUtil::Chance(30, 100)) << "roll 29 is below 30";
    NextDrawIs(30);
    EXPECT_FALSE(RandomUtil::Chance(30, 100));
}

TEST_F(RandomUtilTest, PickWeightedFollowsTheRoll) {
    struct Case {
        std::vector<int> weights;
        std::uint32_t roll;
        int expected;
    };
    // Each weight owns as many rolls as its size: with {2, 3}, rolls 0 and 1 pick index 0 and
    // rolls 2 to 4 pick index 1. With {0, 4, 0, 1}, roll 4 is past the first four and skips the
    // zero weight to reach index 3. If all weights are zero the last index is returned, and an
    // empty list gives -1.
    const Case cases[] = {
        {{1, 1}, 0, 0},    {{1, 1}, 1, 1},    {{2, 3}, 1, 0},       {{2, 3}, 2, 1},
        {{2, 3}, 4, 1},    {{0, 0, 5}, 0, 2}, {{0, 0, 5}, 4, 2},    {{3, 0, 0}, 2, 0},
        {{0, 0, 0}, 0, 2}, {{}, 0, -1},       {{0, 4, 0, 1}, 4, 3},
    };
    for (const Case& c : cases) {
        // Wherever the total is positive the roll is below it, so the modulus leaves it unchanged.
        NextDrawIs(c.roll);
        EXPECT_EQ(RandomUtil::PickWeighted(c.weights), c.expected)
            << "weights of size " << c.weights.size() << ", roll " << c.roll;
    }
    // The same rule with free draws: a zero weight is not picked while another integer weight is
    // positive, be it before or after that weight.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(RandomUtil::PickWeighted(std::vector<int>{0, 0, 5}), 2);
        EXPECT_EQ(RandomUtil::PickWeighted(std::vector<int>{3, 0, 0}), 0);
    }
}

TEST_F(RandomUtilTest, PickWeightedOverflowThrowsBeforeAnyDraw) {
    const eng::Random::State before = eng::Random::state();
    const int max = std::numeric_limits<int>::max();
    // The sum is checked in both directions: max + 1 is one too high for an int, and -max - 2 is
    // one below its minimum.
    EXPECT_THROW(RandomUtil::PickWeighted(std::vector<int>{max, 1}), eng::OverflowException);
    EXPECT_THROW(RandomUtil::PickWeighted(std::vector<int>{-max, -2}), eng::OverflowException);
    // An unchanged state proves that the weights are added up before the generator is used, so a
    // failed call does not shift later random results.
    EXPECT_EQ(eng::Random::state(), before);
    // The roll max - 1 equals the first weight, so it is no longer below it and falls to index 1.
    NextDrawIs(max - 1);
    EXPECT_EQ(RandomUtil::PickWeighted(std::vector<int>{max - 1, 1}), 1)
        << "a total of exactly 2^31 - 1 is fine";
}

TEST_F(RandomUtilTest, PickWeightedFloatFollowsTheRollAndCanLog) {
    const std::vector<float> halves{0.5f, 0.5f};
    NextDrawIs(kFloatOne);
    EXPECT_EQ(RandomUtil::PickWeightedFloat(halves, false), 1)
        << "a roll equal to the total lands on the last";
    NextDrawIs(0);
    EXPECT_EQ(RandomUtil::PickWeightedFloat(halves, false), 0);
    NextDrawIs(kFloatOne);
    // The roll of 1.0 is not below the first weight, so the last index is returned although its
    // weight is zero. This differs from the integer version, whose roll stays below the total.
    EXPECT_EQ(RandomUtil::PickWeightedFloat(std::vector<float>{1.0f, 0.0f}, false), 1);
    EXPECT_EQ(RandomUtil::PickWeightedFloat({}, false), -1);
    EXPECT_TRUE(console().entries().empty());

    // The generator is forced again so that the index is known to be 1, which the logged text must
    // end with.
    NextDrawIs(kFloatOne);
    RandomUtil::PickWeightedFloat(halves, true);
    ASSERT_EQ(console().entries().size(), 1u);
    EXPECT_EQ(console().entries()[0].type, eng::LogType::Log);
    EXPECT_TRUE(console().entries()[0].text.ends_with(" 1")) << console().entries()[0].text;
}

TEST_F(RandomUtilTest, ReseedUsesTheLow32BitsOfTheLocalClock) {
    const std::int64_t ticks = eng::SystemClock::Ticks(2024, 5, 17, 21, 30, 15) + 1234567;
    eng::SystemClock::SetFixedNow(ticks, 9 * 3600 * eng::SystemClock::TicksPerSecond);
    // Going through the unsigned type drops the upper half of the ticks; the result may be
    // negative as an int. The nine-hour offset passed to the clock is not part of the expected
    // seed.
    const auto expectedSeed = static_cast<int>(static_cast<std::uint32_t>(ticks));

    EXPECT_EQ(RandomUtil::Reseed(), expectedSeed);
    // Equal draws after Reseed and after InitState with the same number show that the returned
    // seed was really put into the global generator.
    const int first = eng::Random::Range(0, 1'000'000);
    eng::Random::InitState(expectedSeed);
    EXPECT_EQ(eng::Random::Range(0, 1'000'000), first);
}

}  // namespace
