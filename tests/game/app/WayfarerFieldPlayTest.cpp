// Emberford's wayfarer (`wayfarer_field.txt`, `stages wayfarer-field`): his event runs his own object
// scripts, each act told by a line that waits for a decide: up the lane, where his wave plays a clip the
// event itself carries (his sheet has no clip of that name, and the event's has two frames), and back home
// facing the party.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(WayfarerFieldPlayTest, TheWayfarerWavesWithHisEventsOwnClipAndComesBackHome) {
    testing_support::TempFolder temp{"kestrel-wayfarer"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("wayfarer_field.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 4 of 7, opening scene: ",
        "[General] Event 'emberford_wayfarer' started",
        "[General] Message field.wayfarer.greet: ",
        "kestrel: stage 5 of 7, the wayfarer: ",
        "at tile (6, 10) facing 1; the wayfarer (map object 181) on tile (6, 9), facing 4, motion \"down\"",
        "[General] Message field.wayfarer.wave: ",
        "kestrel: stage 6 of 7, the wayfarer's wave: ",
        "the wayfarer (map object 181) on tile (6, 7), facing 1, motion \"wayfarer_wave\" (2 frames, "
        "playing, "
        "none in his sheet)",
        "[General] Message field.wayfarer.done: ",
        "kestrel: stage 7 of 7, the wayfarer at rest: ",
        "the wayfarer (map object 181) on tile (6, 9), facing 4, motion \"down\" (1 frames, stopped, one in "
        "his sheet)",
        "kestrel: playthrough: 7 of 7 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The event runs once, no object script stopped on an error, and nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_wayfarer' started"), 1u);
    EXPECT_EQ(printed.find("Object script"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
