// The pointer-driven field menu on a touch device (`touch_menu_swipe.txt`, `stages touch-menu-swipe`): the
// menu opens on its first page, and vertical drags of a finger over its swipe area turn its pages: down
// forward along the menu's commands, twice, and up back to the page before.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(TouchMenuSwipePlayTest, DragsDownPageTheMenuForwardAndADragUpPagesItBack) {
    testing_support::TempFolder temp{"kestrel-touch-menu-swipe"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("touch_menu_swipe.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 4 of 8, opening scene: ",
        "[General] Menu: opened (1)",
        "kestrel: stage 5 of 8, the menu open: ",
        "the menu is open on page 3 of its 7 commands, its swipe area shown",
        "kestrel: stage 6 of 8, a page on: ",
        "a drag down turned the menu from page 3 to page 2",
        "kestrel: stage 7 of 8, another page on: ",
        "another drag down turned the menu from page 2 to page 4",
        "kestrel: stage 8 of 8, a page back: ",
        "a drag up turned the menu from page 4 to page 2",
        "kestrel: playthrough: 8 of 8 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
