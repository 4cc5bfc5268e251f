// Kat's bout with Old Flail on Mistwood Road's west verge (`flail_bout.txt`, `stages flail-bout`): Brann,
// Cela and Dorn step aside and Kat (character 18, the hall's apprentice) joins beside Ada; the flail's first
// blow knocks her out, and the bout's battle event, asking once a frame, sends her home once: her place is
// freed and she is marked not joined while Ada fights on and wins. The return event leaves Kat gone and the
// three friends back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(FlailBoutPlayTest, KatKnockedOutIsSentHomeOnceWhileAdaFightsOn) {
    testing_support::TempFolder temp{"kestrel-flail"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("flail_bout.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "[General] Event 'mistwood_flail' started",
        "[General] Party: Kat the Apprentice (character 18) joins at place 1",
        "[General] Event: a fixed battle with formation 1645 starts at tile (0, 3)",
        "kestrel: stage 6 of 8, Kat's dare: ",
        "Old Flail at 36/36 HP; party: Ada 120/120 HP, Kat the Apprentice 106/106 HP",
        "[General] Battle: a foe plays command 1648 through AttackTask",
        "kestrel: stage 7 of 8, Kat sent home: ",
        "Kat the Apprentice at 0/106 HP knocked out and sent home: not joined, her place free; Ada at ",
        "[General] Battle: Ada plays command 14 through AttackTask",
        "[General] Event 'mistwood_flail_done' started",
        "[General] Party: Brann (character 2) joins at place 1",
        "[General] Party: Dorn (character 4) joins at place 3",
        "[General] Event: the fixed battle was won",
        "[General] Message field.flail.still: ",
        "kestrel: stage 8 of 8, the friends back: ",
        "Kat gone; party: Ada ",
        "kestrel: playthrough: 8 of 8 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder)) << printed;
    // Sent home once: no later leave from no place, and the return event leaves her be.
    EXPECT_EQ(printed.find("Character 18 left the party from no place"), std::string::npos) << printed;
}

}  // namespace
