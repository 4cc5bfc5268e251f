// Emberford's lantern stall (`lantern_stall.txt`, `stages lantern-stall`): the stall's tall lantern is a
// frame-animated map object that flickers through the three frames of its fixed motion in two bands; the
// stall beside the elder's house is a map object of the two-scripts trigger kind; decide facing it shows its
// first message, then its second, then the sequence's closing step (the sample holds no menu screen for it:
// one warning), and the field walks again.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(LanternStallPlayTest, TheLanternFlickersInBandsAndTheStallShowsItsTwoMessagesInTurn) {
    testing_support::TempFolder temp{"kestrel-lantern-stall"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("lantern_stall.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 4 of 8, opening scene: ",
        "kestrel: stage 5 of 8, the stall's lantern: ",
        "the lantern (map object 71) plays its fixed motion: field2_lantern_0(Clone), "
        "field2_lantern_1(Clone), field2_lantern_2(Clone), field2_lantern_0(Clone); 2 bands of the "
        "frame, "
        "the upper one 2 units deeper",
        "[General] Message field.field2.stall_greeting: A lantern-maker has set up her stall",
        "kestrel: stage 6 of 8, the lantern stall: ",
        "map 1 (emberford) at tile (20, 6) facing 2",
        "[General] Message field.field2.stall_wares: Her shelves hold tin lamps",
        "kestrel: stage 7 of 8, the stall's wares: ",
        "kestrel: stage 8 of 8, the stall left: ",
        "the stall's sequence closed, the field walking: map 1 (emberford) at tile (19, 6)",
        "kestrel: playthrough: 8 of 8 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Each message once; the closing step once, after the second message, finding no screen held (its
    // warning goes to the error stream, read after the output).
    EXPECT_EQ(play_script::CountOf(printed, "Message field.field2.stall_greeting:"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Message field.field2.stall_wares:"), 1u);
    EXPECT_EQ(play_script::CountOf(err.str(), "[Warning] ScreenHost: no menu screen is held: nothing opens"),
              1u)
        << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
