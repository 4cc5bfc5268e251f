// The timekeeper on Mistwood Road (`timekeeper.txt`, `stages timekeeper`): her event tints the screen a deep
// blue, switches the view's option 33 on and starts her two lamp timers; once it is over the timers turn the
// lamps on the field (the pair traded, the wall lamps' dark gap moved on), and with the player standing
// still on her dial stone the pair's next turn fires the stone's field event, which stops both timers and
// clears the tint.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(TimekeeperPlayTest, HerTimersTurnTheLampsAndATurnFiresTheDialStonesEventUnderThePlayer) {
    testing_support::TempFolder temp{"kestrel-timekeeper"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("timekeeper.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 10, Mistwood Road: ",
        "[General] Event 'mistwood_timekeeper' started",
        "[General] Message field.timekeeper.greet: ",
        "kestrel: stage 6 of 10, the timekeeper's lamps: ",
        "the dusk over the screen (overlay (0.000, 0.039, 0.157, 0.275)), the view's option 33 on, the "
        "lamp "
        "pair's and the wall lamps' timers running",
        "map 2 (mistwood_road) at tile (15, 2) facing 1",
        "[General] Event 'mistwood_timekeeper' ended",
        "kestrel: stage 7 of 10, the dial stone: ",
        "kestrel: stage 8 of 10, the lamps turned: ",
        "lamp 1500 dark, lamp 1501 lit (map integer 2 = 1, the view's state \"gates.a.open\", the "
        "timekeeper's value 1.0)",
        "[General] Event 'mistwood_timekeeper_dial' started",
        "[General] Message field.timekeeper.hour: ",
        "kestrel: stage 9 of 10, the hour struck: ",
        "the dial stone's event fired on the player's tile, both lamp timers stopped",
        "map 2 (mistwood_road) at tile (15, 3) facing 4",
        "[General] Message field.timekeeper.thanks: ",
        "[General] Event 'mistwood_timekeeper_dial' ended",
        "kestrel: stage 10 of 10, the dusk lifted: ",
        "the dusk lifted (overlay (1.000, 1.000, 1.000, 0.000))",
        "kestrel: playthrough: 10 of 10 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The dial stone's event ran once, though the pair turned again as it fired.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_timekeeper_dial' started"), 1u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Timer '"), std::string::npos) << "no timer stopped on an error\n" << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
