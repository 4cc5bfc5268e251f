// The lamplighter on Mistwood Road (`fieldfx_lamplit.txt`, `stages fieldfx-lamplit`): her event hands the
// player her lantern, whose picture hangs under the player's actor while the event walks the player a tile
// down the road and back, and goes back inside the lantern's own object when she hangs it on its hook; she
// tends her own post (her marker put away). Then the field's map overview key and its sub-screen key, which
// no screen answers yet, each say so in their log line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(FieldEffectsPlayTest, TheLanternIsCarriedWithThePlayerAndHungBackAndTheFieldsSpareKeysSaySo) {
    testing_support::TempFolder temp{"kestrel-fieldfx-lamplit"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("fieldfx_lamplit.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 10, Mistwood Road: ",
        "[General] Event 'mistwood_lamplit' started",
        "[General] Message field.lamplit.greet: ",
        "kestrel: stage 6 of 10, the lantern taken: ",
        "the lantern (map object 254) drawn in the player's hands, the lamplighter's marker shown",
        "map 2 (mistwood_road) at tile (17, 2)",
        "[General] Message field.lamplit.carry: ",
        "kestrel: stage 7 of 10, the lantern carried: ",
        "carried a tile down the road, the lantern still in hand",
        "map 2 (mistwood_road) at tile (17, 3)",
        "[General] Message field.lamplit.thanks: ",
        "[General] Event 'mistwood_lamplit' ended",
        "kestrel: stage 8 of 10, the lantern hung back: ",
        "the lantern back on its hook, the lamplighter's marker hidden",
        "map 2 (mistwood_road) at tile (17, 2) facing 1",
        "Field: the map overview has no screen, so its key does nothing",
        "kestrel: stage 9 of 10, the overview key: ",
        "Field: main state 16 has no screen, so its key does nothing",
        "kestrel: stage 10 of 10, the sub-screen key: ",
        "kestrel: playthrough: 10 of 10 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Each key said so once: a request is not run again while the player stands.
    EXPECT_EQ(play_script::CountOf(printed, "the map overview has no screen"), 2u)
        << "the log line and the stage";
    EXPECT_EQ(play_script::CountOf(printed, "main state 16 has no screen"), 2u)
        << "the log line and the stage";
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

TEST(FieldEffectsPlayTest, AFingerOnTheHudsTouchButtonHoldsItsButtonAndLiftingItLetsGo) {
    testing_support::TempFolder temp{"kestrel-fieldfx-hud"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("fieldfx_hud.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 4 of 6, opening scene: ",
        "kestrel: stage 5 of 6, the HUD button held: ",
        "the HUD's button 0 held by the finger on its touch button; map 1 (emberford) at tile (12, 14)",
        "kestrel: stage 6 of 6, the HUD button let go: ",
        "the HUD's button 0 let go with the finger lifted",
        "kestrel: playthrough: 6 of 6 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
