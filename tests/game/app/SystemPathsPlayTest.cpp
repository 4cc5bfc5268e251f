// The title left idle (`sys_title_sequence.txt`, `stages sys-title-sequence`): the attract sequence comes up
// behind the prompt after its wait with its own music, a key ends it and brings the title's music and the
// wait back, the wait plays it again, and the key after the next one opens the main menu, which ends the
// wait.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(SystemPathsPlayTest, TheIdleTitlePlaysItsSequenceTwiceAndAKeyPastItOpensTheMainMenu) {
    testing_support::TempFolder temp{"kestrel-sys-title-sequence"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("sys_title_sequence.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const std::string playing =
        "the attract sequence plays behind the title's prompt, music 105 on channel 1 (the sequence's "
        "picture "
        "in place of the backdrop)";
    // A stage's line holds its frame between its name and its facts.
    const auto printedInOrder = {
        "[General] Title menu: press any key",
        "kestrel: stage 2 of 6, title: ",
        "kestrel: stage 3 of 6, the attract sequence: ",
        "the attract sequence plays behind the title's prompt",
        "kestrel: stage 4 of 6, the sequence ended: ",
        "the key ended the sequence: the prompt again, music 105 gone from channel 1, music 69 on channel 0, "
        "and "
        "the wait of 15 s before the next run",
        "kestrel: stage 5 of 6, the sequence again: ",
        "after the wait, again: the attract sequence plays behind the title's prompt",
        "kestrel: stage 6 of 6, the title's main menu: ",
        "the title's main menu is open, the sequence behind it no longer waiting to play; music 69 on "
        "channel 0",
        "kestrel: playthrough: 6 of 6 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Two runs of the sequence, neither played to its end (the wall clock stands still in a play), and the
    // runs threw nothing.
    EXPECT_EQ(play_script::CountOf(printed, playing), 2u) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "the title sequence played to its end"), 0u) << printed;
    EXPECT_NE(printed.find(" 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
