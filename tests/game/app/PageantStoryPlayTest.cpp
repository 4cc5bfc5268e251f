// The pageant on the Lantern Shrine's first floor (`pageant_story.txt`, `stages pageant-story`): the
// pageant's event starts formation 1568 (the Pageant Understudy, Lead and Jester, the Pageant Master, the
// Lantern Dancer and the Shadow Player), whose battle event starts the players' slot scripts (the lead's cue,
// his script value 8), has the prompter look whether the slot scripts still run (StoreSlotScriptsIdle), and
// passes the lead's cue on to the jester (LinkTriadFlags: the jester's script value 9); once the understudy
// has fallen the lead takes up its part (his script value 9), and while the master stands the fallen dancer
// rises again at full HP after 20 s of battle time (RunRevivalPairA on script timer 0); the battle won brings
// the return event's line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(PageantStoryPlayTest,
     ThePlayersCuesPassOnTheLeadTakesTheFallenUnderstudysPartAndTheDancerRisesForAnEncore) {
    testing_support::TempFolder temp{"kestrel-pageant-story"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("pageant_story.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 8 of 14, the shrine: ",
        "[General] Event 'shrine_pageant' started",
        "[General] Message field.pageant.wakes: The shrine's players raise the curtain on the Lantern "
        "Pageant.",
        "[General] Event: a fixed battle with formation 1568 starts at tile (9, 2)",
        "kestrel: stage 9 of 14, the Lantern Pageant: ",
        "Pageant Understudy at 12/12 HP, Pageant Lead at 24/24 HP, Pageant Jester at 20/20 HP",
        "[General] Message battle.pageant.marks: The players take their marks",
        "kestrel: stage 10 of 14, the prompter's look: ",
        "the prompter sees the players still at their lines (local 0 at 0: a slot script runs on) and the "
        "lead's cue given (his script value 8 at 1)",
        "[General] Message battle.pageant.cue: The Lead calls his line",
        "kestrel: stage 11 of 14, the jester's cue: ",
        "the jester takes the lead's cue (his script value 9 at 1)",
        "kestrel: stage 12 of 14, the understudy's part: ",
        "the understudy has fallen (Pageant Understudy at 0/12 HP) and the lead takes up its part (his "
        "script "
        "value 9 at 1)",
        "[General] Script timer 0: 20.0",
        "kestrel: stage 13 of 14, the dancer's encore: ",
        "the dancer rises again for an encore (Lantern Dancer at 12/12 HP, its script value 9 at 1) while "
        "Pageant Master at ",
        "[General] Event 'shrine_pageant_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.pageant.bows: The players take their bow.",
        "kestrel: stage 14 of 14, the players' bow: ",
        "kestrel: playthrough: 14 of 14 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The curtain rises once and each beat's line shows once; nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_pageant' started"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.pageant.marks"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.pageant.cue"), 1u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
