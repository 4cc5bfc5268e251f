/*
 * Checks a holder for one enumeration value that starts at, and resets to, the member numbered
 * zero, and whose text is the member's name without its first character.
 */
#include "game/core/EnumValueHolder.h"

#include <gtest/gtest.h>

namespace holder_test {

enum class Mode : int { EIdle = 0, X = 1, ERunning = 7 };

}  // namespace holder_test

template <>
struct game::EnumDeclaration<holder_test::Mode> {
    static std::vector<EnumMemberDeclaration> Members() {
        using holder_test::Mode;
        return {{Mode::EIdle, "EIdle"}, {Mode::X, "X"}, {Mode::ERunning, "ERunning"}};
    }
};

namespace {

using holder_test::Mode;

class ModeHolder : public game::EnumValueHolder<Mode> {};

TEST(EnumValueHolderTest, ANewOrResetHolderReadsTheMemberNumberedZero) {
    ModeHolder holder;
    EXPECT_EQ(holder.GetValue(), Mode::EIdle);
    holder.SetValue(Mode::ERunning);
    EXPECT_EQ(holder.GetValue(), Mode::ERunning);
    holder.Reset();
    EXPECT_EQ(holder.GetValue(), Mode::EIdle);
}

// The cut is made on the finished text whatever it holds: "EIdle" gives "Idle", "X" gives an empty
// string, 42 gives "2" and -5 loses just its sign.
TEST(EnumValueHolderTest, TheTextDropsTheFirstCharacterOfTheNameOrOfAnUnnamedNumber) {
    ModeHolder holder;
    EXPECT_EQ(holder.ToString(), "Idle");
    holder.SetValue(Mode::ERunning);
    EXPECT_EQ(holder.ToString(), "Running");
    holder.SetValue(Mode::X);
    EXPECT_EQ(holder.ToString(), "");
    holder.SetValue(static_cast<Mode>(42));
    EXPECT_EQ(holder.ToString(), "2");
    holder.SetValue(static_cast<Mode>(-5));
    EXPECT_EQ(holder.ToString(), "5");
}

}  // namespace
