// The pageant on the Lantern Shrine's first floor (`pageant_story.txt`, `stages pageant-story`): the
// pageant's event starts its first act, formation 1568 (the Pageant Understudy, Lead, Jester and Tumbler),
// whose battle event starts the players' slot scripts (the lead's cue, his script value 8; the tumbler's
// mark, his 9), has the prompter look whether the slot scripts still run (StoreSlotScriptsIdle), passes the
// lead's cue on to the jester (LinkTriadFlags: the jester's script value 9) and plays the tumbler's three
// follow-ups on himself (RunFollowUpTrigger: commands 1056, 733 and 1155); once the understudy has fallen the
// lead takes up its part (his script value 9). The act won sets the boards' map flag, and the next talk
// starts the second act, formation 1569 (the Lantern Dancer, the Pageant Master and the Shadow Player), where
// the fallen dancer rises again at full HP after 20 s of battle time while the master stands (RunRevivalPairA
// on script timer 0); the second act won brings the return event's line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(
    PageantStoryPlayTest,
    ThePlayersCuesPassOnTheTumblerFlourishesTheLeadTakesTheFallenUnderstudysPartAndTheDancerRisesForAnEncore) {
    testing_support::TempFolder temp{"kestrel-pageant-story"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("pageant_story.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 8 of 17, the shrine: ",
        "[General] Event 'shrine_pageant' started",
        "[General] Message field.pageant.wakes: The shrine's players raise the curtain on the Lantern "
        "Pageant.",
        "[General] Event: a fixed battle with formation 1568 starts at tile (9, 2)",
        "kestrel: stage 9 of 17, the Lantern Pageant: ",
        "Pageant Understudy at 12/12 HP, Pageant Lead at 24/24 HP, Pageant Jester at 20/20 HP",
        "[General] Message battle.pageant.marks: The players take their marks",
        "kestrel: stage 10 of 17, the prompter's look: ",
        "the prompter sees the players still at their lines (local 0 at 0: a slot script runs on) and the "
        "lead's cue given (his script value 8 at 1)",
        "[General] Message battle.pageant.cue: The Lead calls his line",
        "kestrel: stage 11 of 17, the jester's cue: ",
        "the jester takes the lead's cue (his script value 9 at 1)",
        "[General] Message battle.pageant.flourish: The Tumbler springs out",
        "[General] Battle: a foe plays command 1056 ",
        "[General] Battle: a foe plays command 733 ",
        "[General] Battle: a foe plays command 1155 ",
        "kestrel: stage 12 of 17, the tumbler's flourish: ",
        "(commands 1056, 733 and 1155 played, his script value 9 at 0)",
        "kestrel: stage 13 of 17, the understudy's part: ",
        "the understudy has fallen (Pageant Understudy at 0/12 HP) and the lead takes up its part (his "
        "script "
        "value 9 at 1)",
        "[General] Message field.pageant.interval: The curtain falls on the first act",
        "kestrel: stage 14 of 17, the interval: ",
        "[General] Event 'shrine_pageant' started",
        "[General] Message field.pageant.finale: The Pageant Master steps onto the boards",
        "[General] Event: a fixed battle with formation 1569 starts at tile (9, 2)",
        "kestrel: stage 15 of 17, the second act: ",
        "Lantern Dancer at 12/12 HP, Pageant Master at 150/150 HP",
        "[General] Script timer 0: 20.0",
        "kestrel: stage 16 of 17, the dancer's encore: ",
        "the dancer rises again for an encore (Lantern Dancer at 12/12 HP, its script value 9 at 1) while "
        "Pageant Master at ",
        "[General] Event 'shrine_pageant_finale' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.pageant.bows: The players take their bow.",
        "kestrel: stage 17 of 17, the players' bow: ",
        "kestrel: playthrough: 17 of 17 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The boards are talked to once an act, each beat's line shows once and each follow-up plays once;
    // nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_pageant' started"), 2u);
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.pageant.flourish"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "a foe plays command 1155 "), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.pageant.marks"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.pageant.cue"), 1u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
