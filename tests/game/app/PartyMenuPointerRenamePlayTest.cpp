// The pointer-driven rename screen's buttons (`partymenu_pointer_rename.txt`, `stages
// partymenu-pointer-rename`): a click selects Brann, the Rename button opens the name panel and its cancel
// closes it with the name kept; Rename again suggests from his own name group (it offered the first
// member's names), decide stores the suggestion, and the usual-name button gives him his own name back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(PartyMenuPointerRenamePlayTest, TheNamePanelCancelledANewNameStoredAndTheUsualNameBack) {
    testing_support::TempFolder temp{"kestrel-partymenu-pointer-rename"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("partymenu_pointer_rename.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 11, the rename screen: ",
        "the rename screen shows the party's rows (Ada, Brann, Cela, Dorn), Ada selected",
        "kestrel: stage 6 of 11, Brann picked: ",
        "kestrel: stage 7 of 11, the name panel: ",
        "the Rename button opens the name panel on Brann (screen state 2)",
        "kestrel: stage 8 of 11, the entry cancelled: ",
        "the panel's cancel closes it: the screen back on its rows, the name still Brann",
        "kestrel: stage 9 of 11, Brann renamed: ",
        "the suggestion and decide store the second member's new name, Bram",
        "kestrel: stage 10 of 11, the usual name: ",
        "the usual-name button gives Bram his own name back: Brann",
        "[General] Menu: closed",
        "kestrel: stage 11 of 11, the menu closed: ",
        "kestrel: playthrough: 11 of 11 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
