// The crossroads ambush on the Lantern Shrine's first floor (`crossroads_targets.txt`, `stages
// crossroads-targets`): the fight opens with the foes on both sides of the party (the surrounding opening),
// each foe on its own side; Tessa's Spear Sweep's target selector goes from one member across to the foe of
// one side, back, across to the foe of the other side and to that foe's whole side, and sweeps it; the fight
// won brings the return line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(CrossroadsPlayTest, TheSelectorsSideKeysReachTheFoeOfEachSideWithTheFoesAroundTheParty) {
    testing_support::TempFolder temp{"kestrel-crossroads"};
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        play_script::Play("crossroads_targets.txt", temp.Path() / "saves", out, err, {"--log-level", "info"});
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;

    // In this order: the foes on the two sides, each selector state with what it takes, the sweep and the
    // win.
    const auto printedInOrder = {
        "[General] Event 'shrine_crossroads' started",
        "Party: Tessa the Spearwoman (character 15) joins",
        "Event: a fixed battle with formation 1950 starts at tile (8, 8)",
        "stage 9 of 17, the crossroads ambush: ",
        "opening kind 4: Crossroads Brigand (side 1, 80/80 HP), Crossroads Cutthroat (side 0, 50/50 HP)",
        "stage 10 of 17, Tessa's commands: ",
        "stage 11 of 17, the sweep on one member: ",
        "selector in state 12 (one member, the foes on both sides): members Ada (side 0, ",
        "stage 12 of 17, across to a foe: ",
        "selector in state 14 (one foe) on side 1: members none; foes Crossroads Brigand (side 1, ",
        "stage 13 of 17, back to a member: ",
        "selector in state 12 again: members Ada (",
        "stage 14 of 17, across to the other side's foe: ",
        "selector in state 14 on side 0 (the first foe stood on side 1): members none; foes Crossroads "
        "Cutthroat (side 0, ",
        "stage 15 of 17, that foe's whole side: ",
        "selector in state 15 (a foe's whole side, side 0): members none; foes Crossroads Cutthroat (side "
        "0, ",
        "Battle: Tessa the Spearwoman orders command 1950 on 1 target",
        "Battle: Tessa the Spearwoman plays command 1950 through",
        "stage 16 of 17, the side swept: ",
        "[General] Event 'shrine_crossroads_won' started",
        "[General] Message field.crossroads.cleared: ",
        "stage 17 of 17, the crossing cleared: ",
        "kestrel: playthrough: 17 of 17 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder)) << printed;
    // The sweep was ordered once, at the one side; nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Battle: Tessa the Spearwoman orders command 1950"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
