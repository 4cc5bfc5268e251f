// The pawnbroker in Emberford's east lane (`pawnbroker_effects.txt`, `stages pawnbroker-effects`): his event
// starts formation 1545, and the strongbox guardian's named tricks each do their work: Coin Fling pays coins
// of its own hoard to strike every member for twice the cost shared among them, Pawn Grab takes the party's
// money, Ledger Shuffle rewrites every member's element affinities, Null Seal closes one of the first
// member's open elements for the whole party, Devalue halves its level and the Small Change after it costs
// half as much, Foreclose queues Forfeit (command 159) at the member Pawn Ticket pledged, Burst Lock spends
// the guardian, and the battle won brings the return event's line and what was left in the hoard.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(PawnbrokerPlayTest, TheGuardianFlingsAndGrabsCoinsShufflesAndSealsAffinitiesAndForecloses) {
    testing_support::TempFolder temp{"kestrel-pawnbroker"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("pawnbroker_effects.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    ASSERT_TRUE(play_script::InOrder(
        printed, {
                     "kestrel: stage 5 of 16, the pawnbroker: ",
                     "[General] Event 'emberford_pawnbroker' started",
                     "[General] Event: a fixed battle with formation 1545 starts at tile (18, 6)",
                     "kestrel: stage 6 of 16, the strongbox guardian: ",
                     "Strongbox Guardian at 700/700 HP, 150 coins in its hoard",
                     "[General] Battle: a foe plays command 1545 through",
                     "[General] Battle: the number popup shows 30 over Ada at ",
                     "[General] Battle: the number popup shows 30 over Brann at ",
                     "[General] Battle: the number popup shows 30 over Cela at ",
                     "[General] Battle: the number popup shows 30 over Dorn at ",
                     "kestrel: stage 7 of 16, the coin fling: ",
                     "paid 60 coins of the hoard (150 -> 90) and struck each member for 60 x 2 / 4 = 30: Ada "
                     "120 -> 90/120 HP",
                     "[General] Battle: a foe plays command 1551 through",
                     "kestrel: stage 8 of 16, the pawn grab: ",
                     "took 200 of the party's money: 200 -> 0",
                     "[General] Battle: a foe plays command 1546 through",
                     "kestrel: stage 9 of 16, the ledger shuffle: ",
                     "rewrote every member's element affinities: Ada weak to ",
                     "[General] Battle: a foe plays command 1547 through",
                     "kestrel: stage 10 of 16, the null seal: ",
                     "left Ada one open element (",
                     "[General] Battle: a foe plays command 1552 through",
                     "kestrel: stage 11 of 16, the devaluation: ",
                     "halved the guardian's level: 2 -> 1",
                     "[General] Battle: a foe plays command 1553 through",
                     "[General] Battle: the number popup shows 15 over Ada at ",
                     "kestrel: stage 12 of 16, the small change: ",
                     "paid 30 coins of the hoard (90 -> 60) at level 1 and struck each member for 15",
                     "[General] Battle: a foe plays command 1548 through",
                     "kestrel: stage 13 of 16, the pawn ticket: ",
                     "(condition 15)",
                     "[General] Battle: a foe plays command 1549 through",
                     "[General] Battle: a foe plays command 159 through",
                     "kestrel: stage 14 of 16, the foreclosure: ",
                     "called in the pledge: Forfeit (command 159) struck ",
                     "[General] Battle: a foe plays command 1550 through",
                     "[General] Battle: the number popup shows 1000 over Strongbox Guardian",
                     "kestrel: stage 15 of 16, the burst lock: ",
                     "Strongbox Guardian at 0/700 HP, 60 coins in its hoard",
                     "[General] Result: the gain page shows 0 experience and 60 money",
                     "[General] Event 'emberford_pawnbroker_won' started",
                     "[General] Message field.pawnbroker.settled: The strongbox slams shut on your purse.",
                     "kestrel: stage 16 of 16, the strongbox settled: ",
                     "money 0 -> 60: the 60 coins left in the hoard",
                     "kestrel: playthrough: 16 of 16 stages reached",
                 }));
    // Each trick plays once: the fling at level 2 and the small change at level 1 are two commands.
    for (const char* command : {"command 1545 through", "command 1551 through", "command 1553 through"})
        EXPECT_EQ(play_script::CountOf(printed, command), 1u) << command << "\n" << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
