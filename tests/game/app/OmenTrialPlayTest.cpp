// The omen trial on the Lantern Shrine's first floor (`omen_trial.txt`, `stages omen-trial`): the augury
// stone's event gives Ada the raven blade (item 213) and starts formation 1870; its battle event counts the
// blade's battle in shared integer 9, queues the field's follow-up with shared integer 8,
// changes the foes to formation 523 (the choice the integer makes), veils the seer on slot 9 with condition
// 76, sets the veil's local back with the reader's roll and marks Dorn with effect 2084; the veil lifts once
// both ravens are down, and the battle won runs the queued follow-up in place of a return event.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(OmenTrialPlayTest, TheReadingQueuesItsFollowUpChangesTheFoesAndLiftsTheVeilOnceTheRavensFall) {
    testing_support::TempFolder temp{"kestrel-omen-trial"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("omen_trial.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 8 of 15, the shrine: ",
        "[General] Event 'shrine_omen' started",
        "[General] Message field.omen.blade: A black blade",
        "[General] Event: a fixed battle with formation 1870 starts at tile (4, 2)",
        "kestrel: stage 9 of 15, the augury stone: ",
        // Ada took up the raven blade (item 213) before the fight; the battle event counts her battle.
        "kestrel: stage 10 of 15, the blade counted: frame ",
        "Ada wields item 213 in equipment place 1; shared integer 9 counts 1 battle",
        "[General] Message battle.omen.first: The first omen",
        "[General] Message battle.omen.second: The second omen",
        "[General] Battle: effect 2084 plays on Dorn (no effect record",
        "[General] Message battle.omen.mark: ",
        "kestrel: stage 11 of 15, the follow-up queued: ",
        "shared integer 8 is 1 and 'battle_flow_follow_up' waits for the battle's end",
        "kestrel: stage 12 of 15, the seer veiled: ",
        "formation 523 in its place: Omen Raven on slots 1 and 2, Veiled Seer on slot 9 holding condition 76",
        "kestrel: stage 13 of 15, Dorn marked: ",
        "the veil local 3 back to 0",
        "[General] Message battle.omen.third: The third omen",
        "kestrel: stage 14 of 15, the veil lifted: ",
        "both of the Omen Raven down, Veiled Seer at ",
        // The queued follow-up takes the place of a return event.
        "[General] Event 'battle_flow_follow_up' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.omen.fulfilled: The augury stone is still.",
        "kestrel: stage 15 of 15, the omens fulfilled: ",
        "kestrel: playthrough: 15 of 15 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Each omen is read once, the mark falls on Dorn alone, and the trial fails nothing.
    for (const char* omen : {"first", "second", "third"})
        EXPECT_EQ(play_script::CountOf(printed, std::string("Message battle.omen.") + omen + ": "), 1u)
            << omen;
    EXPECT_EQ(play_script::CountOf(printed, "Battle: effect 2084 plays on "), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "[Error]"), 0u);
}

}  // namespace
