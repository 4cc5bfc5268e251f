// The mummers on the Lantern Shrine's first floor (`mummers.txt`, `stages mummers`): their event starts
// formation 1600 (the Mummer Lead), whose battle event waits for the lead's cue (the script value his slot
// script sets) and plays the troupe's first act through the shared command table (the battle menu's
// sub-panels put away and its notice shown, character 1 drawn in front and the first member shown, every
// member back at the base draw order, the member on party slot 1 turned to stone and taken out of the battle
// with nobody to take the place, the notice hidden), hands over to the formation's event for the second act,
// which holds the outcome judge and tells the battle host once the Mummer Lead is down, and that starts the
// fixed battle's story event for the curtain call, which lets the battle end; the battle won brings the
// return event's line.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(MummerPlayTest, TheBattleEventPlaysThreeActsAndTheCurtainCallEndsTheBattle) {
    testing_support::TempFolder temp{"kestrel-mummers"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("mummers.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 17 of 27, the shrine: ",
        "[General] Event 'shrine_mummers' started",
        "[General] Event: a fixed battle with formation 1600 starts at tile (9, 8)",
        "kestrel: stage 18 of 27, the mummers: ",
        "Mummer Lead at 60/60 HP",
        "[General] Message battle.mummer.dim: The mummers bow.",
        "kestrel: stage 19 of 27, the lead's cue: ",
        "the Mummer Lead's cue (script value 7) is 1, and the battle event's local 1 is 1",
        "kestrel: stage 20 of 27, the lamps dimmed: ",
        "the battle menu's sub-panels put away and its notice shown (view input 0)",
        "[General] Message battle.mummer.hero: ",
        "kestrel: stage 21 of 27, the hero forward: ",
        "character 1 drawn in front (Ada 3001, Brann 3000, Cela 3000, Dorn 3000); Ada shown on the "
        "boards' line",
        "[General] Message battle.mummer.line: ",
        "kestrel: stage 22 of 27, the players in line: ",
        "every member drawn at the base order again (Ada 3000, Brann 3000, Cela 3000, Dorn 3000)",
        "[General] Message battle.mummer.statue: ",
        "kestrel: stage 23 of 27, the statue carried off: ",
        "Brann turned to stone (condition record 5) and taken out of the battle; standing: Ada, Cela, "
        "Dorn",
        "[General] Message battle.mummer.bow: ",
        "kestrel: stage 24 of 27, the notice down: ",
        "the battle menu's notice hidden (view input 1)",
        "[General] Message battle.mummer.encore: ",
        "kestrel: stage 25 of 27, the second act: ",
        "the formation's event battle_formation_event_c took over",
        "[General] Message battle.mummer.fall: ",
        "kestrel: stage 26 of 27, the curtain call: ",
        "every foe down, the battle host told (the outcome judge held) and the fixed battle's story "
        "event "
        "battle_story_event started",
        "[General] Event 'shrine_mummers_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.mummer.bows: The mummers take their bows",
        "kestrel: stage 27 of 27, the mummers' bows: ",
        "kestrel: playthrough: 27 of 27 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Each act runs once: the battle starts once, the curtain call's line shows once (the held judge keeps
    // the battle open until it), and no command is missing or threw.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_mummers' started"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.mummer.encore"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.mummer.fall"), 1u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("no event has loaded local variables"), std::string::npos) << printed;
    // The member carried off is back in the party once the battle is over.
    EXPECT_NE(printed.find("party: Ada 111/128 HP, Brann 89/95 HP, Cela 78/97 HP, Dorn 67/90 HP"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
