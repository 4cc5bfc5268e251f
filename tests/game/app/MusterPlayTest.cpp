// The road watch's muster on Mistwood Road (`muster.txt`, `stages muster`): the camp's event sends Dorn to
// the fire and starts formation 1868, whose battle event brings the scout (character 34) into the place Dorn
// left, lays the muster's oath (condition 621) on Ada and lifts it, changes the foes to the pikes' formation
// 514, turns Ada to stone, takes her out of the battle and brings her back; the battle won brings Dorn back
// and the return event's line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(MusterPlayTest,
     TheBattleEventBringsTheScoutInSwearsAndLiftsTheOathChangesTheFoesAndCarriesAdaOffAndBack) {
    testing_support::TempFolder temp{"kestrel-muster"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("muster.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 14, Mistwood Road: ",
        "[General] Event 'mistwood_muster' started",
        "[General] Event: a fixed battle with formation 1868 starts at tile (11, 1)",
        "kestrel: stage 6 of 14, the muster called: ",
        "Dorn at the fire: Turncoat Sergeant at 60/60 HP; party: Ada 120/120 HP, Brann 95/95 HP, Cela 85/85 "
        "HP\n",
        "[General] Message battle.muster.scout: ",
        "kestrel: stage 7 of 14, the scout joined: ",
        "Wren (character 34) joined the battle on slot 3 at 90/90 HP, in view",
        "kestrel: stage 8 of 14, the oath sworn: ",
        "Ada holds the muster's oath (condition 621)",
        "kestrel: stage 9 of 14, the pikes' line: ",
        "the sergeant gone and formation 514 in his place: Turncoat Pike on slots 1 and 2",
        "kestrel: stage 10 of 14, the oath kept: ",
        "Ada holds the oath (condition 621) no more",
        "kestrel: stage 11 of 14, Ada turned to stone: ",
        "Ada is stone (condition 11) at 0/120 HP",
        "kestrel: stage 12 of 14, Ada carried off: ",
        "Ada is out of the battle, 1 battle formation entry free",
        "kestrel: stage 13 of 14, Ada back in the line: ",
        "Ada is back in the battle on slot 0, stone no more, at 120/120 HP, in view",
        // Brought back up, she fights on, shares the win and leaves the battle with her HP.
        "[General] Battle menu: the command menu opens for Ada\n",
        "[General] Rewards: Ada gains 3 experience",
        "[General] Event 'mistwood_muster_won' started",
        "[General] Party: Dorn (character 4) joins at place 3",
        "[General] Event: the fixed battle was won",
        "[General] Message field.muster.dismissed: ",
        "kestrel: stage 14 of 14, the muster dismissed: ",
        "party: Ada 120/120 HP, Brann ",
        "kestrel: playthrough: 14 of 14 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Each beat runs once: one scout, one formation change, one fight started from the camp; nothing threw
    // and no view was left without its body.
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.muster.scout"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.muster.pikes"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_muster' started"), 1u);
    EXPECT_EQ(printed.find("loads no body animations"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
