// The beacon keeper on Mistwood Road (`beacon_layer.txt`, `stages beacon-layer`): her event acts on the
// road's wall beacon, a still object whose trigger is a layer change; its interaction ends by starting that
// trigger, which lifts the beacon from the road's layer onto the upper one, its depth with it. The road's
// signal board, a still object whose trigger shows its line at its place, puts its stand-in (Brann's party
// actor) in the player's place while the line waits, and the player back once it is closed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(BeaconLayerPlayTest, TheBeaconsLayerTriggerLiftsItAndTheBoardsLineHasBrannStandInForThePlayer) {
    testing_support::TempFolder temp{"kestrel-beacon-layer"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("beacon_layer.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 6 of 12, Mistwood Road: ",
        "kestrel: stage 7 of 12, the beacon keeper: ",
        "map 2 (mistwood_road) at tile (22, 2) facing 1",
        "[General] Event 'mistwood_beacon' started",
        "[General] Message field.beacon.ask: The beacon keeper holds out her taper.",
        "kestrel: stage 8 of 12, the keeper's ask: ",
        "the wall beacon (map object 1799) on layer 9 at depth 349",
        "[General] Message field.beacon.lit: The beacon catches and burns high on the wall",
        "[General] Event 'mistwood_beacon' ended: end kind 0",
        "kestrel: stage 9 of 12, the beacon lit: ",
        "the wall beacon (map object 1799) lifted by its layer trigger onto layer 10 at depth 249",
        "kestrel: stage 10 of 12, the signal board: ",
        "map 2 (mistwood_road) at tile (26, 2) facing 2",
        "[General] Message field.beacon.board: Brann steps up to the signal board",
        "kestrel: stage 11 of 12, the board read out: ",
        "the stand-in (actor -1002) at tile (26, 2) with fade 1.0, the player at (26, 2) with fade 0.0",
        "kestrel: stage 12 of 12, the board's line closed: ",
        "the stand-in (actor -1002) at tile (26, 2) with fade 0.0, the player at (26, 2) with fade 1.0",
        "kestrel: playthrough: 12 of 12 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The beacon's own trigger runs from the keeper's event without starting a second event.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_beacon' started"), 1u);
    EXPECT_EQ(printed.find("An event is already running"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
