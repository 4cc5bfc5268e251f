/*
 * Checks the member screen's static decision functions, which need no engine objects: plain values
 * go in, and state numbers, sound ids and calls to the passed functions come out.
 */
#include "game/menu/controllers/MemberScreenCallbacks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using game::MemberScreenCallbacks;

TEST(MemberScreenCallbacksTest, ARowOfKindTwoOpensTheSubListAndEveryOtherKindTheEntries) {
    struct Case {
        std::int32_t kind;
        std::int32_t state;
    };
    for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{2, 3}, Case{3, 2}, Case{-1, 2}})
        EXPECT_EQ(MemberScreenCallbacks::StateForRow(c.kind), c.state) << c.kind;
}

TEST(MemberScreenCallbacksTest, ASwapWithItselfOnlyAsksForStateSevenAndAChoicePlaysItsSound) {
    int exchanges = 0;
    // True means the member was swapped with itself: the exchange is skipped, but the state
    // returned is the same 7.
    EXPECT_EQ(MemberScreenCallbacks::SwapConfirmed(true, [&exchanges] { ++exchanges; }), 7);
    EXPECT_EQ(exchanges, 0);
    EXPECT_EQ(MemberScreenCallbacks::SwapConfirmed(false, [&exchanges] { ++exchanges; }), 7);
    EXPECT_EQ(exchanges, 1);

    std::vector<std::int32_t> played;
    const auto play = [&played](std::int32_t id) { played.push_back(id); };
    // Check returns the choice unchanged and plays sound 2 for true, 4 for false.
    EXPECT_TRUE(MemberScreenCallbacks::Check(true, play));
    EXPECT_FALSE(MemberScreenCallbacks::Check(false, play));
    EXPECT_EQ(played, (std::vector<std::int32_t>{2, 4}));
}

}  // namespace
