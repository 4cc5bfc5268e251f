// The list windows' filter chain: four fixed tests in order, the owner's test after them, one conversion.

#include "game/battle/apply/GenericListFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Numbers kept when positive, odd, below 100 and not 13; the result is their text joined by commas. Each test
// records its calls, so the order of the chain shows.
struct NumberTests {
    using Element = int;
    using Result = std::string;
    static inline std::string calls;
    static bool Test1(const int& v) { return calls += '1', v > 0; }
    static bool Test2(const int& v) { return calls += '2', v % 2 != 0; }
    static bool Test3(const int& v) { return calls += '3', v < 100; }
    static bool Test4(const int& v) { return calls += '4', v != 13; }
    static std::string Convert(std::vector<int> kept) {
        std::string text;
        for (const int v : kept)
            text += (text.empty() ? "" : ",") + std::to_string(v);
        return text;
    }
};

struct Owner {
    int divisor = 3;
    bool Accepts(int v) const { return v % divisor == 0; }
};

TEST(GenericListFilterTest, TheFixedTestsKeepThePassingElementsInSourceOrder) {
    using game::GenericListFilter;
    EXPECT_EQ(GenericListFilter::FilterFixed<NumberTests>(std::vector<int>{}), "");
    EXPECT_EQ(GenericListFilter::FilterFixed<NumberTests>(std::vector<int>{101, 9, -3, 13, 4, 1, 99, 15}),
              "9,1,99,15");
    // Each test runs over what the one before it kept.
    NumberTests::calls.clear();
    GenericListFilter::FilterFixed<NumberTests>(std::vector<int>{-1, 2, 3});
    EXPECT_EQ(NumberTests::calls, "1112234");
    EXPECT_EQ(&GenericListFilter::FixedTests<NumberTests>(), &GenericListFilter::FixedTests<NumberTests>())
        << "made once per element type";
}

TEST(GenericListFilterTest, TheOwnersTestRunsAfterTheFixedOnes) {
    const Owner owner;
    const auto accepts = [](const Owner& o, int v) { return o.Accepts(v); };
    EXPECT_EQ(game::GenericListFilter::FilterForOwner<NumberTests>(owner, std::vector<int>{}, accepts), "");
    EXPECT_EQ(game::GenericListFilter::FilterForOwner<NumberTests>(
                  owner, std::vector<int>{99, 6, 9, 10, 3, 1, 123}, accepts),
              "99,9,3");
}

}  // namespace
