// Emberford's travelling troupe (`troupe.txt`, `stages troupe`): talked to at its wagon, the troupe's leader
// casts the party and his event's map transfer carries it to the Lantern Shrine's hall, whose arrival runs
// the stage's event, where the villager Tam joins in reserve as the play's extra and leaves again; that
// event's transfer carries the party back to Emberford's gate, whose arrival runs the bow.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(TroupePlayTest, TheTroupeCarriesThePartyToItsStageAndBack) {
    testing_support::TempFolder temp{"kestrel-troupe"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("troupe.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto lines = {
        "kestrel: stage 5 of 10, the troupe's wagon: ",
        "from map 1 (emberford) at tile (11, 14) facing 8",
        "[General] Event 'emberford_troupe' started",
        "kestrel: stage 6 of 10, the party cast: ",
        "[General] Event 'emberford_troupe' ended",
        "[General] Event 'troupe_stage' started",
        "kestrel: stage 7 of 10, the troupe's stage: ",
        "carried to the stage, map 3 (lantern_shrine_1f) at tile (8, 4)",
        "[General] Party: Villager Tam (character 6) joins, in reserve, level 1",
        "kestrel: stage 8 of 10, the play's extra: ",
        "Tam (character 6) owned as instance",
        "[General] Event 'troupe_stage' ended",
        "[General] Event 'troupe_bow' started",
        "kestrel: stage 9 of 10, the troupe's bow: ",
        "carried back, map 1 (emberford) at tile (12, 14)",
        "[General] Event 'troupe_bow' ended",
        "kestrel: stage 10 of 10, the troupe gone on: ",
        "party: Ada 120/120 HP, Brann 95/95 HP, Cela 85/85 HP, Dorn 80/80 HP",
        "kestrel: playthrough: 10 of 10 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, lines)) << printed;
    // Each leg's event runs once, and nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'troupe_stage' started"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'troupe_bow' started"), 1u);
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
