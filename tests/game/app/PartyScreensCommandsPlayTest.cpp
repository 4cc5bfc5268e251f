// The member command page on keys, deeper (`partyscr_commands.txt`, `stages partyscr-commands`): the member
// keys step back to the last member and on to the first again, the option list's cursor moves to the second
// stone, that stone's page is left by cancel for the list, and a command's entries are listed.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(PartyScreensCommandsPlayTest, TheMemberKeysStepBothWaysAndAnOptionPageIsLeftForTheList) {
    testing_support::TempFolder temp{"kestrel-partyscr-commands"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("partyscr_commands.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 12, the command page: ",
        "the command page on Ada (slot 0), its rows the option row, command 12",
        "kestrel: stage 6 of 12, the previous member: ",
        "the command page on Dorn (slot 3)",
        "kestrel: stage 7 of 12, the next member: ",
        "the command page on Ada (slot 0)",
        "kestrel: stage 8 of 12, the option list's cursor: ",
        "the option list's cursor on its second option, the Frost Stone",
        "kestrel: stage 9 of 12, the option's page: ",
        "kestrel: stage 10 of 12, the option's page left: ",
        "kestrel: stage 11 of 12, a command's entries: ",
        "[General] Menu: closed",
        "kestrel: stage 12 of 12, the menu closed: ",
        "kestrel: playthrough: 12 of 12 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
