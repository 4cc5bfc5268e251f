// The Lanternist of Mistwood Road (`lanternist_show.txt`, `stages lanternist-show`): her event runs her show
// through the shared command table, and each act's stage reads what the commands left on the map view while
// its line waits: the picture plates lit and drifting, the layers' offsets and speeds, the leader's tint,
// Brann's shadow play, and the road at rest again when she bows.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(LanternistPlayTest,
     TheShowLightsThePlatesRunsTheSlidesTintsTheLeaderPlaysBrannsShadowAndLeavesTheRoadAtRest) {
    testing_support::TempFolder temp{"kestrel-lanternist"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("lanternist_show.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 6 of 12, Mistwood Road: ",
        "[General] Event 'mistwood_lanternist' started",
        "[General] Message field.lanternist.greet: ",
        "kestrel: stage 7 of 12, the lanternist: ",
        "at map 2 (mistwood_road) at tile (13, 2) facing 1",
        "[General] Message field.lanternist.lamps: ",
        "kestrel: stage 8 of 12, the lamps: ",
        // The plates' swaps, shows and hides leave the fourth plate and the glow plate alone lit.
        "map layers shown (1, 3), (4, 1): the fourth plate fading in over 1 s drifting (192, 0), the "
        "glow plate at "
        "fade value 1 drifting (0, 192); effect step 'glow.settle' closing at 1, trigger value 0",
        "[General] Message field.lanternist.slides: ",
        "kestrel: stage 9 of 12, the slides: ",
        // The rush and the speed-up are the last to move layers 0, 1 and 3; layer 2 keeps the lift of
        // the three lower layers and its own speed-up.
        "layer 0 at (0, 0) moving (-320, 0); layer 1 at (0, 0) moving (2000, 0); layer 2 at (0, -48) "
        "moving (0, "
        "-128); layer 3 at (0, 0) moving (-320, 0)",
        "[General] Message field.lanternist.glow: ",
        "kestrel: stage 10 of 12, the lantern's glow: ",
        "object parameter 64, 1 object query reset(s), query flag off",
        // Brann's object script turns him aside and leaves his shadow alone at the full shade.
        "[General] PlayMotion in slot 0 for object -1002: a negative period plays the motion at its own "
        "speed",
        "[General] Message field.lanternist.shadow: ",
        "kestrel: stage 11 of 12, the shadow play: ",
        "Brann a shadow alone at shade 1, facing (1, 0), his pose played at its own speed; features 1 "
        "on, 3 on, "
        "4 on, 5 on",
        "[General] Message field.lanternist.bow: ",
        "kestrel: stage 12 of 12, the bow: ",
        "every layer home and still, no map layer shown, no trigger value, the leader's own colours, "
        "Brann in his "
        "own figure at shade 0 facing (-1, 0), features 1 off, 2 off, 3 off, 4 off, 5 off, 6 off; 1 "
        "view "
        "sequence(s) run, last view action 'C', the curtain risen at 2 a second",
        "kestrel: playthrough: 12 of 12 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find("the leader tinted yellow on "), std::string::npos) << printed;
    // She closes her greeting herself after two seconds (the warning goes to the error stream): no key is
    // pressed before her lamps.
    EXPECT_NE(printed.find("[Warning] ShowMessage: the message window closed before 'field.lanternist.greet' "
                           "ended; the event goes on"),
              std::string::npos)
        << printed;
    // The show runs once, no command is missing from the table, and nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_lanternist' started"), 1u);
    EXPECT_EQ(printed.find("has no command"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Event 'signpost_road' started"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
