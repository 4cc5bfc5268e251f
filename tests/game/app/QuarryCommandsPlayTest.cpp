// The old quarry on Mistwood Road (`quarry_commands.txt`, `stages quarry-commands`): the foreman's event
// starts formation 1506, and the Rubble Golem works one quarry move a turn, each through the task of its
// command: the Cutter's Stance as a held pose (kind 15), the Sledge Blow's swing with the hit's flash (kind
// 28), the Gravel Spray's blow without a pose (kind 29) and the Quarry Blast, whose panel effect plays it as
// an effect-only sequence with the battle window's line hidden; the fight won brings the foreman's thanks.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(QuarryCommandsPlayTest, TheGolemsFourMovesRunThroughTheirOwnTasksAndLandAndTheFightIsWon) {
    testing_support::TempFolder temp{"kestrel-quarry-commands"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("quarry_commands.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 6 of 13, Mistwood Road: ",
        "kestrel: stage 7 of 13, the old quarry's cut: ",
        "map 2 (mistwood_road) at tile (26, 3) facing 2",
        "[General] Event 'mistwood_quarry' started",
        "[General] Message field.quarry.wakes: Foreman Tolliver waves you over to the old quarry's cut.",
        "[General] Event: a fixed battle with formation 1506 starts at tile (26, 3)",
        "kestrel: stage 8 of 13, the old quarry: ",
        "[General] Battle: a foe plays command 1506 through Command15Task",
        "kestrel: stage 9 of 13, the cutter's stance: ",
        "[General] Battle: a foe plays command 1507 through Command28Task",
        "kestrel: stage 10 of 13, the sledge blow: ",
        "[General] Battle: a foe plays command 1508 through Command29Task",
        "kestrel: stage 11 of 13, the gravel spray: ",
        "[General] Battle: a foe plays command 1509 through PanelEffectSequenceTask",
        "kestrel: stage 12 of 13, the quarry blast: ",
        "[General] Battle: a foe plays command 1510 through AttackTask",
        "[General] Event 'mistwood_quarry_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.quarry.done: Tolliver stacks the last stones back on the pile.",
        "kestrel: stage 13 of 13, the foreman's thanks: ",
        "kestrel: playthrough: 13 of 13 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The stage facts (no damage figure is fixed): each move lands its blow on a member with a number shown;
    // the blast's lands with the battle window's line hidden.
    const std::string member = "(Ada|Brann|Cela|Dorn) \\(\\d+\\)";
    for (const char* move :
         {"1506 played through Command15Task", "1507 played through Command28Task",
          "1508 played through Command29Task",
          "1509 played through PanelEffectSequenceTask, the battle window's line hidden"}) {
        SCOPED_TRACE(move);
        EXPECT_TRUE(std::regex_search(printed,
                                      std::regex(std::string("command ") + move + ", its blow on " + member)))
            << printed;
    }
    // Each quarry move is worked once, in its own turn, and nothing threw.
    for (const char* played : {"plays command 1506 through", "plays command 1507 through",
                               "plays command 1508 through", "plays command 1509 through"}) {
        SCOPED_TRACE(played);
        EXPECT_EQ(play_script::CountOf(printed, played), 1u);
    }
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_quarry' started"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
