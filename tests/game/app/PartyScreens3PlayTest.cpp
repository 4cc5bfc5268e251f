// The member screens stepped from their lists and the party rows clicked (`pscr3_keys.txt`, `stages
// pscr3-keys`; `pscr3_pointer.txt`, `stages pscr3-pointer`): the member command page's next-member key leaves
// the option list and a command's entries for the next member's commands; the status page's row change sends
// Ada to the back row and back, and clicks on the rows move its cursor, hold a row and pick its partner, the
// two trading places; the pointer-driven member page's next arrow while a category's entries show builds the
// page again on the next member, at his own tab.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

std::string PlayPrinted(const char* scriptName, int& status) {
    testing_support::TempFolder temp{"kestrel-pscr3"};
    std::ostringstream out;
    std::ostringstream err;
    status = play_script::Play(scriptName, temp.Path() / "saves", out, err);
    return out.str() + err.str();
}

TEST(PartyScreens3PlayTest, TheMemberKeysLeaveTheListsAndClicksSwapTheRows) {
    int status = 0;
    const std::string printed = PlayPrinted("pscr3_keys.txt", status);
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 6 of 16, the option list: ",
        "Ada's option list with 4 options, the cursor on option 0",
        "kestrel: stage 7 of 16, the option list stepped: ",
        "the command page on Brann (slot 1), its rows the option row, command 12, the cursor on row 0",
        "kestrel: stage 8 of 16, Cela's Magic: ",
        "Cela's command 13 lists its entries (row 1)",
        "kestrel: stage 9 of 16, the entries stepped: ",
        "the command page on Dorn (slot 3), its rows the option row, command 13, the cursor on row 0",
        "kestrel: stage 10 of 16, Ada in the back row: ",
        "the formation Ada 2, Brann 1, Cela 2, Dorn 1",
        "kestrel: stage 11 of 16, Ada in the front row: ",
        "the formation Ada 1, Brann 1, Cela 2, Dorn 1",
        "kestrel: stage 12 of 16, Brann's row clicked: ",
        "the row change's cursor on Brann's row (slot 1)",
        "kestrel: stage 13 of 16, Brann's row held: ",
        "Brann's row held, the second cursor on row 1 asks for his partner",
        "kestrel: stage 14 of 16, Cela's row clicked: ",
        "the second cursor on Cela's row (slot 2), Brann's still held",
        "kestrel: stage 15 of 16, the rows swapped: ",
        "the formation Ada 1, Cela 2, Brann 1, Dorn 1",
        "[General] Menu: closed",
        "kestrel: stage 16 of 16, the menu closed: ",
        "kestrel: playthrough: 16 of 16 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

TEST(PartyScreens3PlayTest, TheNextArrowWhileAListShowsBuildsThePageOnTheNextMember) {
    int status = 0;
    const std::string printed = PlayPrinted("pscr3_pointer.txt", status);
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 7, Ada's Arts: ",
        "the member page on Ada at category 12, its list with 2 entries",
        "kestrel: stage 6 of 7, the list stepped: ",
        "the member page built again on Brann (position 1) at the option tab",
        "[General] Menu: closed",
        "kestrel: stage 7 of 7, the menu closed: ",
        "kestrel: playthrough: 7 of 7 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
