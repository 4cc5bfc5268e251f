// The kite flyers on Mistwood Road (`kite_flights.txt`, `stages kite-flights`): the children's event flies
// the road's map object 0 along the scripted flights' routes and then the leader in the great box kite. Each
// flight ends where its route's last keys put the flier; the two-string flights' timed decision answers 0
// (nothing in the sample measures) and hands the kite to the second route; the dives re-aim the map view
// and put it back once the screen has been covered; the children's tow runs the two lower layers' speed ramp
// with its three lines; the box kite's last glide covers the screen itself; the leader lands back on the road
// with the layers still.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(KitePlayTest, EveryFlightEndsWhereItsRouteEndsAndTheLeaderLandsBackOnTheRoad) {
    testing_support::TempFolder temp{"kestrel-kite"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("kite_flights.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 7 of 36, the kite flyers: ",
        "map 2 (mistwood_road) at tile (36, 2) facing 2",
        "[General] Event 'mistwood_kite' started",
        "kestrel: stage 8 of 36, the children's greeting: ",
        // The swallow kite's single routes: map object 0 at each route's end.
        "kestrel: stage 9 of 36, the climb: ",
        "FlyPath02: the kite (map object 0) at (616, -488), route 02's end (616, -488)",
        "kestrel: stage 10 of 36, the swoop: ",
        "FlyPath05: the kite (map object 0) at (248, 1688), route 05's end (248, 1688)",
        "kestrel: stage 11 of 36, the dart: ",
        "FlyPath06: the kite (map object 0) at (72, 1752), route 06's end (72, 1752)",
        "kestrel: stage 12 of 36, the drift: ",
        "FlyPath11: the kite (map object 0) at (-263, 4997), route 11's end (-264, 5000)",
        "kestrel: stage 13 of 36, the sway: ",
        "FlyPath12: the kite (map object 0) at (-872, 3975), route 12's end (-872, 3976)",
        "kestrel: stage 14 of 36, the bob: ",
        "FlyPath13: the kite (map object 0) at (-648, 4920), route 13's end (-648, 4920)",
        "kestrel: stage 15 of 36, the circle: ",
        "FlyPath14: the kite (map object 0) at (-648, 824), route 14's end (-648, 824)",
        "kestrel: stage 16 of 36, the tug: ",
        "FlyPath23: the kite (map object 0) at (-902, 839), route 23's end (-904, 840)",
        "kestrel: stage 17 of 36, the loop: ",
        "FlyPath24: the kite (map object 0) at (1977, -1), route 24's end (1977, 0)",
        // The two-string flights: the decision answers 0 and the second route is the one flown to its end.
        "kestrel: stage 18 of 36, the tangle: ",
        "FlyPathWithChoice03: the kite (map object 0) at (680, 1000), route 04's end (680, 1000)",
        "the timed decision answered 0 (map integer 0): route 04 taken, not route 03 (its end (360, 1112))",
        "kestrel: stage 19 of 36, the pull: ",
        "route 08 taken, not route 07 (its end (-776, 3176))",
        "kestrel: stage 20 of 36, the tussle: ",
        "route 10 taken, not route 09 (its end (-776, 1128))",
        // The first dive flies with the view re-aimed; every dive gives the view its own values back.
        "kestrel: stage 21 of 36, the view re-aimed: ",
        "the dive flying, the view re-aimed: flight state (0, 6), values 115 and 60000, position (0, 141, "
        "-116), "
        "its own values kept (0 and 0, position (0, 0, 0))",
        "kestrel: stage 22 of 36, the dive: ",
        "StartDescentFlight16: the kite (map object 0) at (187, -40), route 16's end (184, -40)",
        "the screen covered and cleared again, the view's values back: flight state (0, 6), values 0 and 0, "
        "position (0, 0, 0)",
        "kestrel: stage 23 of 36, the plunge: ",
        "StartDescentFlight17: the kite (map object 0) at (-776, -214), route 17's end (-776, -216)",
        "kestrel: stage 24 of 36, the stoop: ",
        "StartDescentFlight18: the kite (map object 0) at (720, 424), route 18's end (720, 424)",
        "kestrel: stage 25 of 36, the drop: ",
        "StartDescentFlight19: the kite (map object 0) at (-782, 456), route 19's end (-784, 456)",
        "kestrel: stage 26 of 36, the tumble: ",
        "StartDescentFlight20: the kite (map object 0) at (-976, -214), route 20's end (-976, -216)",
        "kestrel: stage 27 of 36, the fall: ",
        "StartDescentFlight21: the kite (map object 0) at (-1231, -344), route 21's end (-1232, -344)",
        // The children's tow: the two lower layers' speed ramp with its three lines on the way, the layers
        // left racing; then the box kite flies the leader to each route's end.
        "[General] Message field.kite.harness: ",
        "[General] Message field.kite.tow: ",
        "[General] Message field.kite.faster: ",
        "[General] Message field.kite.aloft: ",
        "kestrel: stage 28 of 36, the tow: ",
        "the layer mask 3, layer 0 offset (96, 0) speed (608, 0), layer 1 offset (96, 0) speed (608, 0)",
        "kestrel: stage 29 of 36, the soar: ",
        "FlyPath01: the leader at (1960, -1663), route 01's end (1958, -1665)",
        "kestrel: stage 30 of 36, the glide: ",
        "FlyPath22: the leader at (11, -491), route 22's end (8, -488)",
        "kestrel: stage 31 of 36, the skim: ",
        "FlyPath25: the leader at (1917, -0), route 25's end (1917, 0)",
        "kestrel: stage 32 of 36, the updraft: ",
        "FlyPath27: the leader at (-969, -969), route 27's end (-968, -968)",
        "kestrel: stage 33 of 36, the round: ",
        "FlyPath28: the leader at (-1352, -56), route 28's end (-1352, -56)",
        "kestrel: stage 34 of 36, the gust: ",
        "FlyPath29: the leader at (-1673, 583), route 29's end (-1672, 584)",
        // The last glide covers the screen before any fade of the event's.
        "kestrel: stage 35 of 36, the dusk: ",
        "FlyPath26WithFade: the leader at (-931, -907), route 26's end (-930, -906)",
        "the screen covering (the fader's alpha 0.54)",
        "[General] Screen fade: FadeFromClear over 0.5 s",
        "[General] Event 'mistwood_kite' ended: end kind 2",
        "[General] Event 'mistwood_kite_landed' started",
        "[General] Screen fade: FadeToClear over 0.5 s",
        "[General] Message field.kite.landed: ",
        "kestrel: stage 36 of 36, the landing: ",
        "the layer mask clear, layer 0 offset (0, 0) speed (0, 0), layer 1 offset (0, 0) speed (0, 0); map 2 "
        "(mistwood_road) at tile (36, 2)",
        "kestrel: playthrough: 36 of 36 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The children's event runs once, each dive covers and clears the screen once, and nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_kite' started"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Screen fade: FadeFromClear"), 7u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find("(2 warnings, 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
