// Emberford's glassblower (`glimmer.txt`, `stages glimmer`): his event runs his own object scripts act by
// act, each told by a line that waits for a decide, and each act's stage reads his actor as the act leaves
// it: the walks along an axis and beside the waystone and the hop up onto the bench's layer 10, the hop down
// onto layer 9 with his tone reduced, the fade out and in one tile beside the party, his nod on a timer and
// the step quickened to a speed scale of 2, and he home again at his own pace, in his full tone, facing the
// party.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(GlimmerPlayTest, TheGlassblowersObjectScriptsWalkHopFadeAndQuickenHimAndBringHimHome) {
    testing_support::TempFolder temp{"kestrel-glimmer"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("glimmer.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 4 of 10, opening scene: ",
        "[General] Event 'emberford_glimmer' started",
        "[General] Message field.glimmer.greet: ",
        "kestrel: stage 5 of 10, the glassblower: ",
        "at tile (20, 5) facing 1; the glassblower (map object 156) shown on tile (20, 4), engine "
        "layer 9,",
        "[General] Message field.glimmer.bench: ",
        "kestrel: stage 6 of 10, the cooling bench: ",
        "the glassblower (map object 156) shown on tile (22, 3), engine layer 10,",
        "[General] Message field.glimmer.cool: ",
        "kestrel: stage 7 of 10, the glass cooled: ",
        "on tile (22, 4), engine layer 9, facing 2, motion \"down\", fade value 0.00 (state 0), tone "
        "0.5625,",
        "[General] Message field.glimmer.trick: ",
        "kestrel: stage 8 of 10, the trick of the light: ",
        "on tile (21, 5), engine layer 9, facing 8, motion \"left\", fade value 1.00 (state 0), tone "
        "0.5625,",
        "[General] Message field.glimmer.quick: ",
        "kestrel: stage 9 of 10, the quickening step: ",
        "a quickening step, and his nod (the timed \"down\" pose) after it",
        "on tile (21, 4), engine layer 9, facing 1, motion \"down\", fade value 1.00 (state 0), tone "
        "0.5625, speed scale 2",
        "[General] Message field.glimmer.done: ",
        "kestrel: stage 10 of 10, the glassblower home: ",
        "on tile (20, 4), engine layer 9, facing 4, motion \"down\", fade value 1.00 (state 0), tone 1, "
        "speed scale 1",
        "kestrel: playthrough: 10 of 10 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The event runs once, no object script stopped on an error, and nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_glimmer' started"), 1u);
    EXPECT_EQ(printed.find("Object script"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
