// The pathfinder's sighting post on Mistwood Road (`pathfinder_sight.txt`, `stages pathfinder-sight`): the
// post's event queues the view's three timed steps from the event side (the climb from a set start, the turn
// from where the view stands and the third view value from a set start) and starts them; they run together on
// the field's motion rig while the sight's line shows, and once they have run out the post's second line
// comes and the event ends.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(PathfinderSightPlayTest, ThePostsEventRunsTheViewsThreeStepsAndItsSecondLineComesOnceTheyEnd) {
    testing_support::TempFolder temp{"kestrel-pathfinder-sight"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("pathfinder_sight.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 7, Mistwood Road: ",
        "[General] Event 'mistwood_pathfinder' started",
        "[General] Message field.pathfinder.sight: ",
        "kestrel: stage 6 of 7, the sighting post: ",
        "the view's 3 steps run on the field's motion rig (climb direction 1, turn direction 1)",
        "map 2 (mistwood_road) at tile (19, 2) facing 1",
        "[General] Message field.pathfinder.marks: ",
        "[General] Event 'mistwood_pathfinder' ended",
        "kestrel: stage 7 of 7, the view settled: ",
        "the view stands again (no step running, climb direction 0, turn direction 0)",
        "kestrel: playthrough: 7 of 7 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The post's event runs once, every step command found its handler and nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_pathfinder' started"), 1u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("StepCamera"), std::string::npos) << "no step command complained\n" << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
