// The lantern revel on Mistwood Road (`lantern_revel.txt`, `stages revel`): the revel master's event opens
// the party split screen for three teams and lists the second and third teams' members, binds the teams'
// firsts and then the third team to his object script, and starts his lanterns on the field's toggle timer B;
// once it is over the timer trades the lanterns and, with the player standing still on his mat, the turn
// fires the mat's field event, which stops the timer, switches the lantern set at the mat's cell and has the
// player pick the four back into one party in the rows they had.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(LanternRevelPlayTest, TheTeamsAreDrawnTheLanternsTurnTheMatsEventAndThePartyIsJoinedAgain) {
    testing_support::TempFolder temp{"kestrel-revel"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("lantern_revel.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 12, Mistwood Road: ",
        "[General] Event 'mistwood_revel' started",
        "[General] Party split: opens for 3 parties with 4 characters: Ada (1), Brann (2), Cela (3), Dorn "
        "(4)",
        "kestrel: stage 6 of 12, the revel's draw: ",
        "the party's rows 1, 1, 2, 1; map 2 (mistwood_road) at tile (2, 2) facing 8",
        "[General] Party split: confirmed: party 1 holds 1, 2, 0, 0; party 2 holds 3, 0, 0, 0; party 3 holds "
        "4, "
        "0, 0, 0",
        "kestrel: stage 7 of 12, the teams drawn: ",
        "formation 0 holds 1, 2, 0, 0; formation 1 holds 3, 0, 0, 0; formation 2 holds 4, 0, 0, 0; the "
        "second "
        "and third teams' members listed: 3, 4",
        "kestrel: stage 8 of 12, the teams called: ",
        "the teams' firsts called, then the third team (bound -4, 0, 0, 0): character 3 facing (-1, 0), "
        "character 4 facing (-1, 0), at the player's depth and facing the revel master",
        "[General] Event 'mistwood_revel' ended",
        "kestrel: stage 9 of 12, the lanterns lit: ",
        "[General] Event 'mistwood_revel_round' started",
        "kestrel: stage 10 of 12, the lanterns traded: ",
        "lantern 1642 dark, lantern 1643 lit (map integer 3 = 1, the view's state \"gates.b.open\", the gold "
        "lantern 85's value 1.0)",
        "[General] Party split: opens for 1 parties with 4 characters",
        "kestrel: stage 11 of 12, the round called: ",
        "the mat's event fired on the player's tile, the lanterns' timer stopped, the lantern set switched "
        "at "
        "cell (2, 1), the party select screen open",
        "map 2 (mistwood_road) at tile (2, 1) facing 1",
        "[General] Character picker: formation 0 holds 1, 2, 3, 4",
        "[General] Event 'mistwood_revel_round' ended",
        "kestrel: stage 12 of 12, the party joined again: ",
        "formation 0 holds 1, 2, 3, 4; formation 1 holds 0, 0, 0, 0; formation 2 holds 0, 0, 0, 0, rows 1, "
        "1, "
        "2, 1",
        "kestrel: playthrough: 12 of 12 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The mat's event ran once, though the timer had turned the lanterns as it fired.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_revel_round' started"), 1u);
    EXPECT_EQ(printed.find("RunObjectScripts at"), std::string::npos) << "the binding stopped no script\n"
                                                                      << printed;
    EXPECT_EQ(printed.find("Timer '"), std::string::npos) << "no timer stopped on an error\n" << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
