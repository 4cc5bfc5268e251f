// The cartwright on Mistwood Road (`cartwright_windows.txt`, `stages cartwright-windows`): her event takes
// Dorn out, brings her apprentice Tam (character 6) in and starts formation 1542, the Runaway Wheel and the
// Rolling Hub, on the button-driven battle windows. Tam's Cadence opens its technique window and goes
// through the direction entry (complete at once: no icon rule gives it directions) to strike its
// technique; his Loose Spoke (target kind 15) flies at a foe the battle picks at random; his Wheel of
// Fortune spins the three reels, which the play stops and decides, and with no reel rules to combine the
// stop the wheel's own ability strikes. The fight won brings the return event's line, Tam gone and Dorn back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(CartwrightPlayTest, TamsDirectionEntryRandomPickAndReelsEachDoTheirWork) {
    testing_support::TempFolder temp{"kestrel-cartwright"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("cartwright_windows.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "[General] Event 'mistwood_cartwright' started",
        "[General] Party: Villager Tam (character 6) joins at place 3, row 1, level 1",
        "[General] Event: a fixed battle with formation 1542 starts at tile (35, 1)",
        "kestrel: stage 7 of 16, the Runaway Wheel: ",
        "Villager Tam 150/150 HP",
        "kestrel: stage 8 of 16, Tam's commands: ",
        "kestrel: stage 9 of 16, the Cadence's techniques: ",
        "Villager Tam's command window in state 4: the technique window of command 1542",
        "kestrel: stage 10 of 16, the direction entry: ",
        "Villager Tam's command window in state 9: technique 1542 in the direction entry, 0 directions to "
        "enter (the menu host's sequence view shown, progress 0 of 10)",
        "[General] Battle: Villager Tam orders command 1542 on 0 targets",
        "[General] Battle: Villager Tam plays command 1542 through GenericCommandTask",
        "kestrel: stage 11 of 16, the Cadence struck: ",
        "Tam's Cadence played technique 1542 with the entry complete, the popup showing ",
        "[General] Battle: Villager Tam plays command 1543 through AttackTask",
        "kestrel: stage 12 of 16, the Loose Spoke: ",
        "Tam's Loose Spoke flew at a foe picked at random, the popup showing ",
        "kestrel: stage 13 of 16, the reels spinning: ",
        "Villager Tam's command window in state 11: the three reels spin",
        "kestrel: stage 14 of 16, the reels stopped: ",
        "[General] Battle: Villager Tam orders command 1544 on 0 targets",
        "[General] Battle: Villager Tam plays command 1544 through GenericCommandTask",
        "kestrel: stage 15 of 16, the Wheel of Fortune: ",
        "so the wheel's own ability 1544 struck, the popup showing ",
        "[General] Event 'mistwood_cartwright_won' started",
        "[General] Party: Dorn (character 4) joins at place 3, row 1, level 1",
        "[General] Event: the fixed battle was won",
        "[General] Message field.cartwright.mended: ",
        "kestrel: stage 16 of 16, the wheel mended: ",
        "kestrel: playthrough: 16 of 16 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Each of Tam's three orders is played once, the reels yield a command (never an action without one),
    // the fight starts once and nothing threw.
    for (const char* played : {"Villager Tam plays command 1542 ", "Villager Tam plays command 1543 ",
                               "Villager Tam plays command 1544 "})
        EXPECT_EQ(play_script::CountOf(printed, played), 1u) << played;
    EXPECT_EQ(play_script::CountOf(printed, "Villager Tam plays command 0 "), 0u);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_cartwright' started"), 1u);
    EXPECT_EQ(printed.find("BattleCommandWindow: command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
