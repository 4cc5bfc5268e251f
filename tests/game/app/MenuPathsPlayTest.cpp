// The menus' smaller paths by the mouse (`mpath_item_detail.txt`, `stages mpath-item-detail`): the member page's
// item use screen opened on its list, its detail toggle turning the first row's text from the Herb Tonic's name
// to its description and back, the menu closed with nothing used.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(MenuPathsPlayTest, TheDetailToggleTurnsTheRowsTextToItsDescriptionAndBack) {
    testing_support::TempFolder temp{"kestrel-mpath"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("mpath_item_detail.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 8, the item use screen: ",
        "the detail mode off, the first row's text \"Herb Tonic\", the toggle's arrow at rest",
        "kestrel: stage 6 of 8, the description shown: ",
        "the detail mode on, the first row's text \"Restores 50 HP to one ally.\", the toggle's arrow turned",
        "kestrel: stage 7 of 8, the name shown again: ",
        "the detail mode off, the first row's text \"Herb Tonic\", the toggle's arrow at rest",
        "[General] Menu: closed",
        "kestrel: stage 8 of 8, the menu closed: ",
        "items: Herb Tonic x5, Bronze Sword x1, Hunting Knife x1, Copper Ring x1",
        "kestrel: playthrough: 8 of 8 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder)) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
