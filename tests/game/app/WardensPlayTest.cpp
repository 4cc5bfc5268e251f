// The twin wardens on the Lantern Shrine's first floor (`wardens.txt`, `stages wardens`): the plinth's event
// starts formation 1601 (the Elder and the Younger Warden), whose battle event plays the story fight's guard
// routines through the shared command table: both guards raised, the younger's state read and the elder's
// guard lowered on it, the guard handed back to the elder on its signal and lowered on the younger, the party
// checked and braced, the younger's sandglass run for its 20 s of battle time, and the downed phase of the
// warden brought down first (its last three commands played); the trial won brings the return event's line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(WardensPlayTest, TheTrialRaisesLowersAndPassesTheGuardsWeighsThePartyRunsTheSandglassAndDownsAWarden) {
    testing_support::TempFolder temp{"kestrel-wardens"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("wardens.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 17 of 25, the shrine: ",
        "[General] Event 'shrine_warden' started",
        "[General] Event: a fixed battle with formation 1601 starts at tile (7, 6)",
        "kestrel: stage 18 of 25, the wardens: ",
        "Elder Warden on slot 1 at 90 HP, Younger Warden on slot 2 at 60 HP",
        "[General] Message battle.warden.raise: ",
        "kestrel: stage 19 of 25, the guards raised: ",
        "Elder Warden 90 HP guarded (condition 625), Younger Warden 60 HP guarded (condition 625); script "
        "value "
        "14 marked on both; the queue's normal actions held: yes",
        "[General] Message battle.warden.watch: ",
        "kestrel: stage 20 of 25, the elder forward: ",
        "Elder Warden 90 HP unguarded, Younger Warden 60 HP guarded (condition 625); the younger's watch "
        "(script "
        "value 1) is 2, and the slot it named (local 2) cleared",
        "[General] Message battle.warden.pass: ",
        "kestrel: stage 21 of 25, the guard passed: ",
        "Elder Warden 90 HP guarded (condition 625), Younger Warden 60 HP unguarded; the elder's signal "
        "(script "
        "value 9) answered and cleared",
        "[General] Message battle.warden.weigh: ",
        "kestrel: stage 22 of 25, the party weighed: ",
        "none out of action (local 0 0), none fled (local 1 0); braced in the other idle stance: Ada, Brann, "
        "Cela, Dorn",
        "Script timer 0: 0.017 s",
        "[General] Message battle.warden.sand: ",
        "kestrel: stage 23 of 25, the sand run out: ",
        "the younger's watch (script value 1) ended, local 2 is 3 and the sandglass's step (local 3) 0",
        "[General] Battle: a foe plays command 1123 through AttackTask",
        "[General] Battle: a foe plays command 1124 through AttackTask",
        "[General] Message battle.warden.fall: ",
        "[General] Battle: a foe plays command 735 through AttackTask",
        "kestrel: stage 24 of 25, a warden downed: ",
        "down: commands 1123, 1124, 735 played, every warden's downed phase (script value 11) at 2",
        "[General] Event 'shrine_warden_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.warden.rest: ",
        "kestrel: stage 25 of 25, the wardens at rest: ",
        "kestrel: playthrough: 25 of 25 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The sandglass counts battle time a frame at a time up to its 20 s, and runs out once.
    EXPECT_NE(printed.find("Script timer 0: 20.0"), std::string::npos) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.warden.sand"), 1u);
    // The trial starts once, each beat's line shows once, and nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_warden' started"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.warden.raise"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.warden.pass"), 1u);
    // The downed phase plays each of the fallen warden's last commands once.
    EXPECT_EQ(play_script::CountOf(printed, "plays command 1123 "), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "plays command 735 "), 1u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
