// The waystones (`waystones.txt`, `stages waystones`): Emberford's waystone moves the party to a cell of
// Mistwood Road, whose arrival event runs there; the road's waystone drops the field's newest kept place,
// sets the walking mode and moves the party to the one town it names, at its first entrance point, whose
// arrival event runs there.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(WaystonesPlayTest, EachWaystoneMovesThePartyAndItsArrivalEventRunsOnTheNewMap) {
    testing_support::TempFolder temp{"kestrel-waystones"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("waystones.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "[General] Event 'emberford_waystone' started",
        "kestrel: stage 5 of 8, Emberford's waystone: ",
        "map 1 (emberford) at tile (20, 1) facing 2",
        "[General] Event 'emberford_waystone' ended: end kind 2",
        "[General] Event 'waystone_arrival' started",
        "kestrel: stage 6 of 8, the road's cell: ",
        "\"Mistwood Road, by its old waystone. The town lies west.\"; map 2 (mistwood_road) at tile "
        "(11, 1)",
        "[General] Field: entered map 2 (mistwood_road) at tile (11, 1)",
        "[General] Event 'mistwood_waystone' started",
        "kestrel: stage 7 of 8, the road's waystone: ",
        "field mode 0, 0 kept place(s)",
        "[General] Event 'mistwood_waystone' ended: end kind 2",
        "[General] Event 'waystone_home' started",
        "kestrel: stage 8 of 8, Emberford again: ",
        "\"Emberford again, as the waystone promised.\"; map 1 (emberford) at tile (12, 14)",
        "kestrel: playthrough: 8 of 8 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_EQ(printed.find("ScriptException"), std::string::npos) << printed;
}

}  // namespace
