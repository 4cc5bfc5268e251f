// The forge below Emberford's forge yard (`forge_strikes.txt`, `stages forge-strikes`): the four friends step
// aside and the smith's apprentice Kit (character 17), wearing his forge hammer, fights the trial bout
// (formation 1528) alone; the player orders his strokes by keys: the Hammer Chain (command 104, kind 16)
// through the chain task, whose effect's weapon part shows the hammer's sprite (weapon kind 5), and the Mould
// Cast (kind 611) through its task, whose effect's mould holds a copy of the dummy's own figure. The bout
// won, Kit goes with his gear and the four friends are back in their order.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(ForgePlayTest, KitsHammerChainShowsTheHammerAndHisMouldHoldsTheDummysFigure) {
    testing_support::TempFolder temp{"kestrel-forge"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("forge_strikes.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 12, the forge: ",
        "[General] Event 'emberford_forge' started",
        "[General] Party: Kit the Apprentice (character 17) joins at place 1",
        "[General] Event: a fixed battle with formation 1528 starts at tile (9, 4)",
        "kestrel: stage 6 of 12, the trial bout: ",
        "Scrap-Iron Dummy at 80/80 HP; party: Kit the Apprentice ",
        "kestrel: stage 7 of 12, Kit's first turn: ",
        "[General] Battle: Kit the Apprentice orders command 1528 on 1 target",
        "[General] Battle: Kit the Apprentice plays command 104 through ChainStrikeTask",
        "[General] Battle: the number popup shows ",
        "kestrel: stage 8 of 12, the hammer chain: ",
        "its effect's hammer_a4 shows weapon sprite 1 ('hammer') of 2, shown",
        "kestrel: stage 9 of 12, Kit's second turn: ",
        "[General] Battle: Kit the Apprentice orders command 1529 on 1 target",
        "[General] Battle: Kit the Apprentice plays command 1529 through Command611Task",
        "kestrel: stage 10 of 12, the mould cast: ",
        "its effect's mould_a4 holds 'mire_rat_view(Clone)'",
        "[General] Event 'emberford_forge_won' started",
        "[General] Party: Ada (character 1) joins at place 0",
        "[General] Party: Dorn (character 4) joins at place 3",
        "[General] Event: the fixed battle was won",
        "[General] Message field.forge.done: ",
        "kestrel: stage 11 of 12, the smith's praise: ",
        "kestrel: stage 12 of 12, the friends back: ",
        "Kit gone; party: Ada 120/120 HP, Brann 95/95 HP, Cela 85/85 HP, Dorn 80/80 HP",
        "kestrel: playthrough: 12 of 12 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder)) << printed;
    // Both strokes landed on the dummy: a number over it follows each before the foe's next blow.
    for (const char* played :
         {"plays command 104 through ChainStrikeTask", "plays command 1529 through Command611Task"}) {
        const std::size_t at = printed.find(played);
        const std::size_t next = printed.find("a foe plays command", at);
        ASSERT_NE(next, std::string::npos) << played << "\n" << printed;
        EXPECT_NE(printed.substr(at, next - at).find("over Scrap-Iron Dummy"), std::string::npos)
            << played << "\n"
            << printed;
    }
    // Kit's battle view has its look: the run logs no error.
    EXPECT_NE(printed.find(" warnings, 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
