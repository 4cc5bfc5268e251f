// The warband past Mistwood Road's gate (`warband.txt`, `stages warband`): the fire's event starts formation
// 1580 (the Warband Chief, a Warband Raider and the Warband Drummer, each with a slot script), whose battle
// event paints every foe, closes their ranks, forces the chief's challenge and cuffs, the raider's shove, a
// member's jostle and a stone without an actor, heals the foes and washes the paint off; the slot scripts
// answer the forced blows and throw their last blows as their foes fall; the battle won brings the return
// event's line.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(WarbandPlayTest, TheBattleEventForcesTheBandsBlowsAndTheSlotScriptsAnswerThem) {
    testing_support::TempFolder temp{"kestrel-warband"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("warband.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 16 of 29, the battle past the gate: ",
        "[General] Event 'mistwood_warband' started",
        "[General] Message field.warband.wakes: Raiders crouch round a smoky fire",
        "[General] Event: a fixed battle with formation 1580 starts at tile (21, 1)",
        "kestrel: stage 17 of 29, the warband: ",
        "kestrel: stage 18 of 29, the war paint: frame ",
        "the war paint (condition 1580) on all 3 foes",
        // The chief's rank 1 is the raider's and the drummer's 3 now.
        "kestrel: stage 19 of 29, the ranks closed: ",
        "Warband Chief (slot 1) at 48/48 HP, rank 3, Warband Raider (slot 2) at 40/40 HP, rank 3, "
        "Warband "
        "Drummer (slot 3) at 40/40 HP, rank 3",
        // The chief's script values, his war song among them, are the drummer's now.
        "kestrel: stage 20 of 29, the chief's orders: ",
        "the drummer's war song (script value 1) 7, its rank 3; the chief's order values 8 and 9 "
        "cleared",
        "[General] Battle: a foe plays command 1583 through AttackTask",
        "kestrel: stage 21 of 29, the chief's challenge: ",
        // Each cuff is answered by the slot script of the foe it struck.
        "[General] Battle: a foe plays command 1584 through AttackTask",
        "over Warband Raider at",
        "[General] Battle: a foe plays command 1581 through AttackTask",
        "[General] Battle: a foe plays command 1584 through AttackTask",
        "over Warband Drummer at",
        "[General] Battle: a foe plays command 1588 through AttackTask",
        "kestrel: stage 22 of 29, the band cuffed: ",
        "[General] Battle: a foe plays command 1589 through AttackTask",
        "over Warband Chief at",
        "[General] Battle: a foe plays command 1590 through AttackTask",
        "kestrel: stage 23 of 29, the squabble: ",
        "over Warband Raider at",
        "kestrel: stage 24 of 29, the warband rallied: ",
        "Warband Chief (slot 1) at 48/48 HP, rank 3, Warband Raider (slot 2) at 40/40 HP, rank 3, "
        "Warband "
        "Drummer (slot 3) at 40/40 HP, rank 3",
        "[General] Battle: Brann plays command 1585 through AttackTask",
        "kestrel: stage 25 of 29, the party jostled: ",
        "Brann on party slot 1 made to jostle Cela on party slot 2 (command 1585): struck Cela (",
        "[General] Battle: a foe plays command 1591 through AttackTask",
        "kestrel: stage 26 of 29, the sling stone: ",
        "posted without an actor struck Dorn on party slot 3: Dorn (",
        "kestrel: stage 27 of 29, the paint washed off: ",
        "kestrel: stage 28 of 29, the band's last blows: ",
        "the raider and the drummer fallen: the raider threw its Parting Shot (command 1586) as it "
        "fell, the "
        "drummer beat 2 Last Drumrolls",
        "[General] Event 'mistwood_warband_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.warband.routed: The warband scatters into the hills",
        "kestrel: stage 29 of 29, the warband scattered: ",
        "kestrel: playthrough: 29 of 29 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The battle event's story runs once, each felled foe's last blow comes once (the drummer's two), and
    // nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.warband.horn"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_warband' started"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "plays command 1586 through"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "plays command 1587 through"), 2u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
