// The hedge foxes in the leaf heap by Emberford's south wall (`ambush_leaf_heap.txt`, `stages ambush`): the
// heap's step watcher starts formation 1733, whose only opening is the surrounding one: the members stand on
// alternate sides, the two foxes are split between the far anchors, every member's saved row is held at 1
// while the fight lasts, and the rows are given back once it is won.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(AmbushPlayTest, TheFoxesFightOpensSurroundedAndTheSavedRowsComeBack) {
    testing_support::TempFolder temp{"kestrel-ambush"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("ambush_leaf_heap.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    ASSERT_TRUE(play_script::InOrder(
        printed,
        {
            "kestrel: stage 5 of 7, the leaf heap: ",
            "[General] Event 'emberford_ambush' started",
            "[General] Message field.ambush.rustle: The leaf heap by the wall bursts apart",
            "[General] Event: a fixed battle with formation 1733 starts at tile (21, 15)",
            "[General] Battle: the message line shows \"The party surrounds the foes!\"",
            "kestrel: stage 6 of 7, the foxes surrounded: ",
            "opening kind 4: \"The party surrounds the foes!\"; Ada on side 0, Brann on side 1, Cela on side "
            "0, "
            "Dorn on side 1; Hedge Fox (slot 1) on the first anchor, mirrored, Hedge Fox (slot 2) on the "
            "second "
            "anchor; the saved rows held: character 1 row 1, character 2 row 1, character 3 row 1, character "
            "4 "
            "row 1",
            "[General] Event 'emberford_ambush_won' started",
            "[General] Event: the fixed battle was won",
            "[General] Message field.ambush.fled: The hedge foxes slink off under the wall.",
            "kestrel: stage 7 of 7, the foxes fled: ",
            "kestrel: playthrough: 7 of 7 stages reached",
        }))
        << printed;
    // The rows the members had before the fight (Cela's at the back) are the rows they have after it: the
    // layout's hold of every row at 1 is lifted.
    const std::string rows = "character 1 row 1, character 2 row 1, character 3 row 2, character 4 row 1";
    EXPECT_NE(printed.find("the saved rows: " + rows), std::string::npos) << printed;
    EXPECT_NE(printed.find("the saved rows given back: " + rows), std::string::npos) << printed;
}

}  // namespace
