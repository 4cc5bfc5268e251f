// Tamsin's shadow-show in Emberford (`shadow_puppets.txt`, `stages shadow-puppets`): her event reckons the
// show's number into the story value and starts cut-scene 301 from it, then waits for the show it started:
// both of its screens play on the cut-scene screen with their captions, the wait finds the show played to its
// end (the story value back at 0); her encore, two sets back from the number she kept, is cut-scene 101,
// whose three screens play through the same way; then her bow follows, not her sigh; each show plays once.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(ShadowPuppetsPlayTest, TheShowStartedFromTheReckonedValuePlaysBothScreensAndIsWaitedForToItsEnd) {
    testing_support::TempFolder temp{"kestrel-puppets"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("shadow_puppets.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 4 of 10, opening scene: ",
        "[General] Event 'emberford_puppets' started",
        "[General] Message field.puppets.greet: ",
        "kestrel: stage 5 of 10, the shadow-puppeteer: ",
        "Tamsin (map object 1801, on tile (5, 12)) greets the party: ",
        "at tile (6, 12) facing 8",
        "kestrel: stage 6 of 10, the ember's flight: ",
        "cut-scene 301 from the story value 301, stage 301 on the cut-scene screen: \"The wind took it over "
        "the roofs and far away.\"",
        "kestrel: stage 7 of 10, the ember come home: ",
        "stage 302 on the cut-scene screen: \"But every ember finds its way back to the fire.\"",
        "[General] Cut-scene 301: played to its end on the cut-scene screen",
        "[General] Message field.puppets.encore: ",
        "kestrel: stage 8 of 10, Tamsin's encore: ",
        "kestrel: stage 9 of 10, the lantern's first winter: ",
        "cut-scene 101 from the story value 101, stage 103 on the cut-scene screen",
        "[General] Cut-scene 101: played to its end on the cut-scene screen",
        "[General] Message field.puppets.bow: ",
        "kestrel: stage 10 of 10, Tamsin's bow: ",
        "kestrel: playthrough: 10 of 10 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Each show ran once and neither was cut short: no early end, no sigh, nothing thrown.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_puppets' started"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Cut-scene 301: "), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Cut-scene 101: "), 1u);
    EXPECT_EQ(printed.find("the cut-scene ends early"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("field.puppets.broken"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
