// The pad's view of its bindings (`menuwin_pad_view.txt`, `stages menuwin-pad-view`): the options page's pad
// key configuration shows its list, its last row the view of the pad's layout, where the up row lights the
// D-pad picture's up and no other direction; cancel brings the list back on the row it was left on.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(MenuWindowsPadViewPlayTest, ThePadViewLightsTheDpadUpOnItsUpRow) {
    testing_support::TempFolder temp{"kestrel-menuwin-pad-view"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("menuwin_pad_view.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 8, the options page: ",
        "kestrel: stage 6 of 8, the pad's list: ",
        "the pad's list, the cursor on row 0 of 6",
        "kestrel: stage 7 of 8, the pad's view: ",
        "the pad's view shows 10 binding rows; on the D-pad picture row 0 lights up\n",
        "kestrel: stage 8 of 8, the pad's list again: ",
        "the pad's list, the cursor on row 5 of 6",
        "kestrel: playthrough: 8 of 8 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
}

}  // namespace
