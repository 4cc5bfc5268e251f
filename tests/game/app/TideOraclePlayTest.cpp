// The Tide Oracle on Mistwood Road (`tide_oracle.txt`, `stages tide-oracle`): the oracle's event starts
// formation 780, whose foe plays Riptide (damage with conditions, a flanking blow, a value-map mark), Ebb
// Mend (a recovery shown as healing, an extra value on its status, the fixed condition sought), Undertow
// (level-gated conditions, the spreading conditions and the logged HP cost), Tide Reading (a member's values
// read out on the message line, a command swap, an inventory item's share), Moon Pull (a repeat, the
// condition swap and the HP cost), Undertide (the equipment's appliers, a summons, the condition release),
// Flank Surge (the flank kind's own applier) and Tide Mark (the value-map kind's own handler, which leaves
// the mark on a member); the battle won brings the return event's line.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(TideOraclePlayTest, TheOraclesMovesRunTheirEffectsAndTheBattleIsWon) {
    testing_support::TempFolder temp{"kestrel-tide-oracle"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("tide_oracle.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 6 of 16, Mistwood Road: ",
        "[General] Event 'mistwood_tide' started",
        "[General] Message field.tide.wakes: A spirit of the tides stands in the reeds.",
        "[General] Event: a fixed battle with formation 780 starts at tile (29, 4)",
        "kestrel: stage 7 of 16, the Tide Oracle: ",
        "a foe plays command 780 through",
        "kestrel: stage 8 of 16, the riptide: ",
        "a foe plays command 781 through",
        "(healing) over Tide Oracle",
        "kestrel: stage 9 of 16, the ebb mend: ",
        "set its extra value to 7",
        "a foe plays command 782 through",
        "kestrel: stage 10 of 16, the undertow: ",
        "ran its spreading, level-gated and HP cost effects",
        "a foe plays command 784 through",
        "[General] Battle: the target information shows \"Level 1.\"",
        "kestrel: stage 11 of 16, the tide reading: ",
        "a foe plays command 785 through",
        "kestrel: stage 12 of 16, the moon pull: ",
        "a foe plays command 786 through",
        "[General] Battle: the release of condition 437 cues 0 staged foe(s)",
        "kestrel: stage 13 of 16, the undertide: ",
        "a foe plays command 799 through",
        "kestrel: stage 14 of 16, the flank surge: ",
        "a foe plays command 800 through",
        "kestrel: stage 15 of 16, the tide mark: ",
        "Tide Mark (command 800) left its mark, value map A 780 = 3, on ",
        "[General] Event 'mistwood_tide_won' started",
        "[General] Message field.tide.quiet: The waters have ebbed, and the reeds are still.",
        "kestrel: stage 16 of 16, the waters ebbed: ",
        "kestrel: playthrough: 16 of 16 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Nothing threw.
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
