// The ferry's song on Mistwood Road (`ferry_song.txt`, `stages ferry-song`): the ferryman's event starts the
// Loose Raft's fight, and the battle's preparation has the field's preload set load the music the raft's
// area names (table50 row 2, music 71): the preload holds its load, finished, before the fight opens.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(FerrySongPlayTest, TheRaftsBattlePreloadsTheMusicItsAreaNames) {
    testing_support::TempFolder temp{"kestrel-ferry-song"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("ferry_song.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    ASSERT_TRUE(play_script::InOrder(
        printed, {
                     "kestrel: stage 7 of 9, the ferry landing: ",
                     "map 2 (mistwood_road) at tile (37, 1) facing 2",
                     "[General] Event 'mistwood_ferry' started",
                     "[General] Event: a fixed battle with formation 1511 starts at tile (38, 1)",
                     "kestrel: stage 8 of 9, the Loose Raft: ",
                     "kestrel: stage 9 of 9, the raft's song: ",
                     "in the raft's battle: its area (table50 row 2, 'transport.raft') names music 71; the "
                     "field's preload set holds 1 sound load, each done, and music 71 is loaded",
                     "kestrel: playthrough: 9 of 9 stages reached",
                 }));
    // A music the preload could not load is named in an error line; this one arrives.
    EXPECT_EQ(printed.find("FieldPreloadSet: the field music"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
