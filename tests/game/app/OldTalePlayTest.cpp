// The loom hall's tale in Emberford (`old_tale.txt`, `stages old-tale`): the weaver's event plays cut-scene
// 200 on the cut-scene screen, its seven animated stages one after the other with the three choices answered
// to go on and the three button prompts answered in time, then the closing timeline of stage 300, and the
// sequence ends played to its end; its battle, formation 860 (the Loom Wraith), runs a battle event of the
// story's sprite and presentation commands; the battle won brings the return event's line, and its move of
// the party to the town's start.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(OldTalePlayTest, TheTalePlaysEveryStageToItsEndAndTheWraithsBattleEventRunsTheStoryCommands) {
    testing_support::TempFolder temp{"kestrel-old-tale"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("old_tale.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 4 of 18, opening scene: ",
        "[General] Event 'emberford_tale' started",
        "[General] Message field.tale.offer: An old weaver sits at her loom",
        "kestrel: stage 5 of 18, the loom hall's tale: ",
        "cut-scene 200 on the cut-scene screen, stage 200 shown",
        "kestrel: stage 6 of 18, the weaver's question: ",
        "the first choice answered \"Tell us the tale.\"",
        "kestrel: stage 7 of 18, the first thread: ",
        "the second choice answered \"Go on.\"",
        "kestrel: stage 8 of 18, the threads across the hall: ",
        "the third choice answered \"Weave it anyway.\"",
        "kestrel: stage 9 of 18, the shuttle: ",
        "kestrel: stage 10 of 18, the last pull: ",
        "kestrel: stage 11 of 18, the closing timeline: ",
        "[General] Cut-scene 200: played to its end on the cut-scene screen",
        "kestrel: stage 12 of 18, the tale told: ",
        "[General] Message field.tale.wakes: The thread of her tale",
        "[General] Event: a fixed battle with formation 860 starts at tile (7, 10)",
        "kestrel: stage 13 of 18, the Loom Wraith: ",
        "[General] Message battle.tale.turn: The wraith's threads twist",
        "kestrel: stage 14 of 18, the figures turned: ",
        "[General] Message battle.tale.weave: The wraith weaves the party",
        "kestrel: stage 15 of 18, the party rewoven: ",
        "[General] Message battle.tale.flicker: The wraith flickers",
        "kestrel: stage 16 of 18, the wraith flickering: ",
        "[General] Event 'emberford_tale_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.tale.spun: The weaver winds the thread back",
        "kestrel: stage 17 of 18, the thread spun back: ",
        "[General] Event 'emberford_tale_won' ended: end kind 2",
        "kestrel: stage 18 of 18, back at the town's start: frame ",
        "map 1 (emberford) at tile (12, 14)",
        "kestrel: playthrough: 18 of 18 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // No early ending: no stage missing and no ending short of the closing timeline.
    // The prompt sprites in the stages' registry group are sprites, no stage file read for them.
    for (const char* line : {"the cut-scene ends early", "did not play to its end", "Cut-scene stages: "})
        EXPECT_EQ(printed.find(line), std::string::npos) << line << "\n" << printed;
    // The tale plays once, and its battle starts once; every story command has its handler and none threw.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_tale' started"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "formation 860 starts"), 1u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("in the main context of the event 'events/battle_860'"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
