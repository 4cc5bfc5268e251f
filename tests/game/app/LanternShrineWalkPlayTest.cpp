// Out along Mistwood Road to the Lantern Shrine (`walk_lantern_shrine.txt`): round the road's wall and
// through its gate, the one battle on the encounter rows by the east exit, the warp onto the shrine's first
// floor, where its keeper stands (an animated character), the walk across its damage floor and up the inner
// stairs' layer gates and back, and the Herb Tonic used there; its stages are checked as the playthrough's.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(LanternShrineWalkPlayTest, ThePartyWalksTheRoadToTheShrineFightsOneBattleAndClimbsItsStairs) {
    testing_support::TempFolder temp{"kestrel-shrine-walk"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("walk_lantern_shrine.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line :
         {"kestrel: stage 6 of 12, Mistwood Road: ", "[General] BattleModeAdapter: spawner for formation 1",
          "kestrel: stage 7 of 12, battle: ", "[General] MapLinkAction: the warp to map 3 plays",
          "[General] Field: entered map 3 (lantern_shrine_1f) at tile (8, 4) facing 4",
          "kestrel: stage 8 of 12, Herb Tonic: ", "HP raised: Ada 119 -> 120",
          "kestrel: playthrough: 8 of 12 stages reached",
          // Up the stairs' foot (3, 9) onto their head (3, 8), and one step back down.
          "map 3 (lantern_shrine_1f) at tile (3, 9) facing 4; played as far as the input script goes"}) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The road's encounter steps after its battle are too few for another: the road is crossed with one.
    EXPECT_EQ(play_script::CountOf(printed, "BattleModeAdapter: spawner for formation"), 1u) << printed;
    // The shrine's keeper, an animated character: no line names it, as its group's sprite atlas and animation
    // document load (a name the registry lacks, or an asset loaded as another kind, is named in a warning).
    EXPECT_EQ(printed.find("shrine_keeper"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
