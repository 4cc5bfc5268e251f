// The Hollow Warden fought in the Lantern Shrine's guardian's chamber (`fight_hollow_warden.txt`): the walk
// of walk_lantern_shrine.txt to the shrine's first floor, the guardian's event starting formation 6, his two
// phases with his line at half HP shown once, the battle won and, on the field's return, the flag of his
// defeat set and his object gone. The play names the road's battle as its last stage and runs on past it with
// its --frames, so the test also holds the host to playing the lines after a playthrough's last stage.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(HollowWardenPlayTest, TheGuardiansBattleGoesThroughBothPhasesAndItsWinSetsTheFlagOfHisDefeat) {
    testing_support::TempFolder temp{"kestrel-hollow-warden"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("fight_hollow_warden.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 7 of 12, battle: ",
        "[General] Field: entered map 3 (lantern_shrine_1f)",
        "[General] Event 'shrine_guardian' started",
        "[General] Event: a fixed battle with formation 6 starts at tile (11, 8)",
        "[General] BattleModeAdapter: spawner for formation 6",
        "[General] Battle: the foe in slot 1's script enters phase 1",
        "[General] Battle: the foe in slot 1's script enters phase 2",
        "[General] Message battle.warden.half: The lantern... will not... burn again!",
        "[General] Event 'shrine_guardian_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message story.warden.defeated: ",
        "[General] Field: the map object 94 is hidden: its flag FlagA0 20 is set",
        // The run's frames played past the last stage, in the shrine.
        "kestrel: 11000 frames, ",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The road's battle and the Warden's, nothing more; the line once, though Gloom may come again.
    EXPECT_EQ(play_script::CountOf(printed, "BattleModeAdapter: spawner for formation"), 2u) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.warden.half"), 1u) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_guardian' started"), 1u)
        << "the battle starts once";
    EXPECT_NE(printed.find("map 3 (lantern_shrine_1f)"), std::string::npos);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
