// Emberford's chronicler (`chronicler.txt`, `stages chronicler`): her event tells the town's chronicle on the
// field: the party's leader bows back to her greeting (the leader's motion), the field popup shakes and is
// stilled, a picture is shown and hidden, the map view takes a field setting, a field feature and its flag,
// both field actions, an object value and target, features 7 and 8 and an animated parameter, the setting is
// cleared, guide 8 is paged and closed by keys, the event's locals are set, toggled and cleared, formation
// 1's places are bound, applied as the chronicler's object script runs and is waited for, and the list is let
// go, and the leader's name entry is confirmed unchanged. The last chapter is a re-enactment (formation 1480)
// whose battle event holds both sides, orders Brann's blow on the shade and removes it; at the end the town's
// music, the field and the party are as they were.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(ChroniclerPlayTest, TheChronicleRunsEachChapterAndLeavesTheTownAsItWas) {
    testing_support::TempFolder temp{"kestrel-chronicler"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("chronicler.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 4 of 19, opening scene: ",
        "[General] Event 'emberford_chronicler' started",
        "kestrel: stage 5 of 19, the chronicler: ",
        "map 1 (emberford) at tile (20, 11) facing 1",
        "kestrel: stage 6 of 19, the founding's quake: frame ",
        "the leader bows back (object ",
        " in view mode 3); the field popup shakes (pattern 2)",
        "kestrel: stage 7 of 19, the old map: ",
        "the popup is still; picture 155 shows (kind 2, value 1, at (5, 3)",
        "kestrel: stage 8 of 19, the first lamps: ",
        "field setting 4, field feature 3 on and its flag, field actions A 1 and B 1, object 155 at "
        "value "
        "2, the target on it, the view's features 7 and 8 on, lamp_glow keyed from 0 to 1 over 1 s",
        "[General] Guide window: \"The Chronicle of Emberford\", page 1 of 2: ",
        "kestrel: stage 9 of 19, the chronicle's pages: ",
        "the field setting cleared; the chronicle (guide 8)",
        "[General] Guide window: \"The Chronicle of Emberford\", page 2 of 2: ",
        "kestrel: stage 10 of 19, the chronicle's second page: ",
        "[General] Guide window: guide 8 closed",
        "kestrel: stage 11 of 19, the founders' tally: ",
        "local 0 (tally) set, turned twice and cleared to 0, local 1 (verse) turned to 1",
        "kestrel: stage 12 of 19, the founders named: ",
        "formation 1's 4 places bound as actors [0, 0, 0, 0]",
        "kestrel: stage 13 of 19, the party's page: ",
        "the chronicler's bow run with the bound list applied and waited for, the list let go",
        "kestrel: stage 14 of 19, the leader's name: ",
        "is open on \"Ada\", the text input waiting",
        "kestrel: stage 15 of 19, the name confirmed: ",
        "kestrel: stage 16 of 19, the founders' shade: ",
        "[General] Event: a fixed battle with formation 1480 starts at tile (20, 10)",
        "[General] Event 'events/battle_1480' started",
        "[General] Battle: Brann orders command 14 on 1 target",
        "[General] Battle: Brann plays command 14 through AttackTask",
        "kestrel: stage 17 of 19, the re-enactment: ",
        "leaves Founders' Shade at 152/160 HP",
        "kestrel: stage 18 of 19, the shade faded: ",
        "[General] Result: the gain page shows 0 experience and 0 money",
        "[General] Event 'emberford_chronicler_done' started",
        "[General] Event music: music 70 on channel 0 (handle ",
        "kestrel: stage 19 of 19, the chronicle closed: ",
        "music 70 on channel 0, nothing shaking, no picture, no field setting, no bound list; party: "
        "Ada "
        "120/120 HP, Brann 95/95 HP, Cela 85/85 HP, Dorn 80/80 HP",
        "kestrel: playthrough: 19 of 19 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Nothing the show asks of the field fails on the way.
    EXPECT_EQ(printed.find("[Warning] [General] Timer"), std::string::npos) << printed;
    EXPECT_NE(printed.find("(2 warnings, 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
