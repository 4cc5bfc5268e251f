// The fen on Mistwood Road (`fen_objects.txt`, `stages fen-objects`): past the gate's battle the party walks
// into the fen's two step watchers south of the road: the pool's (kind 25) starts its event once the step
// into it has ended, the reeds' (kind 26) fires its event at once; each shows its line, and neither starts
// again while the party stays or walks on.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(FenObjectsPlayTest, EachStepWatcherStartsItsLineOnceAsThePartyStepsIn) {
    testing_support::TempFolder temp{"kestrel-fen-objects"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("fen_objects.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 16 of 18, the battle past the gate: ",
        "[General] Event 'mistwood_fen_pool' started",
        "[General] Message field.fen.pool: The fen pool lies still",
        "kestrel: stage 17 of 18, the fen pool: ",
        "the pool's step watcher (kind 25, 16 x 16 pixels) saw the party come in at map 2 "
        "(mistwood_road) "
        "at tile (33, 8)",
        "[General] Event 'mistwood_fen_pool' ended",
        "[General] Event 'mistwood_fen_reeds' started",
        "[General] Message field.fen.reeds: The reeds rustle",
        "kestrel: stage 18 of 18, the fen reeds: ",
        "the reeds' step watcher (kind 26) saw the party come in at map 2 (mistwood_road) at tile (35, "
        "8)",
        "kestrel: playthrough: 18 of 18 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Each watcher acts once: the way out of the pool and on along row 9 starts nothing, and no
    // encounter came on the fen's walk.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_fen_pool' started"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_fen_reeds' started"), 1u);
    const std::size_t fen = printed.find("kestrel: stage 16 of 18");
    EXPECT_EQ(printed.find("Field: battle mode with formation", fen), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
