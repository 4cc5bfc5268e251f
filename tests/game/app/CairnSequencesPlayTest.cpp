// The cairn wardens in Emberford (`cairn_sequences.txt`, `stages cairn-sequences`): the cairn's event starts
// formation 1980, the Cairn Guard and the Cairn Watcher, whose battle event updates the watcher's guarded
// flag once a frame: 0 while the guard stands, 1 once it has fallen; the battle won brings the return
// event's line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(CairnSequencesPlayTest, TheWatchersGuardedFlagFollowsTheGuardUntilTheGuardFalls) {
    testing_support::TempFolder temp{"kestrel-cairn-sequences"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("cairn_sequences.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    ASSERT_TRUE(play_script::InOrder(
        printed, {
                     "kestrel: stage 5 of 8, the cairn: ",
                     "[General] Event 'emberford_cairn' started",
                     "[General] Event: a fixed battle with formation 1980 starts at tile (11, 11)",
                     "[General] Event 'events/battle_1980' started",
                     "kestrel: stage 6 of 8, the wardens: ",
                     "Cairn Guard at 10/10 HP; Cairn Watcher at 40/40 HP; the watcher's guarded flag 0 while "
                     "the guard "
                     "stands",
                     "kestrel: stage 7 of 8, the guard fallen: ",
                     "the Cairn Guard has fallen (Cairn Guard at 0/10 HP); Cairn Watcher at ",
                     " stands, its guarded flag 1",
                     "[General] Event 'emberford_cairn_won' started",
                     "[General] Event: the fixed battle was won",
                     "[General] Message field.cairn.calm: The stones settle back into the cairn",
                     "kestrel: stage 8 of 8, the stones settled: ",
                     "kestrel: playthrough: 8 of 8 stages reached",
                 }));
    // The battle event runs once: its loop keeps watch for the whole fight.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'events/battle_1980' started"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
