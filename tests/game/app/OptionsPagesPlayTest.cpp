// The options pages (`options_pages.txt`, `stages options-pages`): the field menu's options page row by row.
// The quit question's No keeps the game; decide bound to E, the keyboard's view of the bindings shown and
// left by cancel, the reset question's Yes putting every key back; a pad button given to decide and the pad's
// reset putting it back; the menu closed with a new game's bindings, in the options file as in play.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(OptionsPagesPlayTest, TheQuitIsDeclinedAKeyAndAPadButtonAreReboundViewedAndResetAndTheMenuCloses) {
    testing_support::TempFolder temp{"kestrel-options-pages"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("options_pages.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "[General] Menu: page 7 shown",
        "kestrel: stage 5 of 15, the options page: ",
        "decide on Return",
        "kestrel: stage 6 of 15, the quit question: ",
        "the question is open over row 1 (option 22 ",
        "kestrel: stage 7 of 15, the game kept: ",
        "the options page still on row 1 (option 22 ",
        "[General] KeyConfigPanel: E bound to Decide (keyboard)",
        "[General] KeyConfigPanel: the options file written",
        "kestrel: stage 8 of 15, a key rebound: ",
        "decide on E (the options file written)",
        "kestrel: stage 9 of 15, the bindings' view: ",
        // The view has no scroll area on this page: its cancel still leads back, on the view row.
        "kestrel: stage 10 of 15, the key list again: ",
        "the cursor on row 16 of 17",
        "kestrel: stage 11 of 15, the reset question: ",
        "the reset question is open (row 15); decide on E",
        "[General] KeyConfigPanel: the options file written",
        "kestrel: stage 12 of 15, the keys restored: ",
        "decide on Return (the options file written)",
        "kestrel: stage 13 of 15, a pad button rebound: ",
        "the pad's buttons: Decide 0 -> 2",
        "kestrel: stage 14 of 15, the pad restored: ",
        "[General] Menu: closed",
        "kestrel: stage 15 of 15, the menu closed: ",
        "decide on Return, the pad as a new game has it",
        "kestrel: playthrough: 15 of 15 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The quit question left the game running: no quit, no title; each key change wrote the options file once
    // (the rebound, the keys' reset, the pad's button and the pad's reset).
    const std::size_t page = printed.find("kestrel: stage 5 of 15, the options page: ");
    EXPECT_EQ(printed.find("Main scene: ", page), std::string::npos) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "[General] KeyConfigPanel: the options file written"), 4u)
        << printed;
    EXPECT_EQ(play_script::CountOf(printed, "[General] Menu: opened"), 1u) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

TEST(OptionsPagesPlayTest, ThePointerPagesSwitchesApplyAndTheLeaveTabAsksBeforeTheTitle) {
    testing_support::TempFolder temp{"kestrel-options-tabs"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("options_tabs.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "[General] Menu: opened",
        "kestrel: stage 5 of 12, the options tabs: ",
        "the options page in tab mode, 4 tabs, page 1 shown; switch 4 off, switch 5 on",
        "kestrel: stage 6 of 12, the third page: ",
        "page 3 in page mode, 2 rows",
        "kestrel: stage 7 of 12, the switches applied: ",
        "switch 4 off, switch 5 on -> switch 4 on, switch 5 off",
        "kestrel: stage 8 of 12, the tabs again: ",
        "tab mode again, page 1 shown; switch 4 on, switch 5 off",
        "kestrel: stage 9 of 12, the leave question: ",
        "kestrel: stage 10 of 12, the page kept: ",
        "kestrel: stage 11 of 12, the leave question again: ",
        "[General] Options: back to the title (main state 14)",
        "[General] Main scene: returning to the title",
        "kestrel: stage 12 of 12, the title again: ",
        "kestrel: playthrough: 12 of 12 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The No kept the game: one return to the title, after the second question.
    EXPECT_EQ(play_script::CountOf(printed, "Options: back to the title"), 1u) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
