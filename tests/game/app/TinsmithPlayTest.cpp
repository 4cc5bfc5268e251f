// Emberford's tinsmith's yard (`tinsmith_yard.txt`, `stages tinsmith`): the town's map builds his tin sign (a
// type-5 object without a character), his drying rack (a type-12 object set in place) and the tin lamp's
// post (a switch that follows map flag 164), armed. Talked to from (19, 14), the tinsmith tells of the lamp;
// his event sets the flag, the post (whose reference offset its glow took) triggers on the next frames, and
// it stays triggered once the talk is over.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(TinsmithPlayTest, HisYardIsBuiltAndHisTalkLightsTheLampPost) {
    testing_support::TempFolder temp{"kestrel-tinsmith"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("tinsmith_yard.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    ASSERT_TRUE(play_script::InOrder(
        printed,
        {
            "kestrel: stage 4 of 8, opening scene: ",
            "kestrel: stage 5 of 8, the tinsmith's yard: ",
            "the party faces the tinsmith (object 164) from map 1 (emberford) at tile (19, 14) facing 4: his "
            "sign "
            "(object 1971, type 5, no character: true), his rack (object 1972, type 12, placed on layer 9), "
            "his "
            "lamp post (object 1970, armed, not triggered) and its glow (object 1973) hung on it at offset "
            "(0.0, 0.0)",
            "[General] Event 'emberford_tinsmith' started",
            "[General] Message field.tinsmith.lamp: Fresh from the bench",
            "kestrel: stage 6 of 8, the tinsmith's new lamp: ",
            "[General] Message field.tinsmith.lit: There she burns!",
            "kestrel: stage 7 of 8, the tin lamp lit: ",
            "map flag 164 set, the lamp post (object 1970) triggered",
            "[General] Event 'emberford_tinsmith' ended",
            "kestrel: stage 8 of 8, the tinsmith's lamp burning: ",
            "the talk over, the tinsmith's lamp post stays triggered; map 1 "
            "(emberford) at tile (19, 14) facing 4",
            "kestrel: playthrough: 8 of 8 stages reached",
        }));
    // The talk runs once, the party never steps onto his tile, and nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_tinsmith' started"), 1u);
    EXPECT_EQ(printed.find("at tile (19, 15)"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
