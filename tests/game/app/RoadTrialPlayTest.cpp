// Mistwood Road's trial stone as the running game plays it (`take_road_trial.txt`): the keys pick the trial's
// keepsake and Ada on its entry list, the entry starts the trial's battle with Ada alone, and the battle
// opens from behind; the run ends while she still fights, so the save demo stands aside.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(RoadTrialPlayTest, TheTrialStoneSendsAdaAloneIntoABattleThatOpensFromBehind) {
    testing_support::TempFolder temp{"kestrel-road-trial"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("take_road_trial.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line :
         {"[General] Event 'mistwood_solo_trial' started",
          "[General] Event 'mistwood_solo_trial' ended: end kind 0",
          "BattleModeController: main state 13 entered",
          "BattleModeAdapter: spawner for formation 201, stage 0",
          "the message line shows \"The foes fall on the party from behind!\"",
          "[General] Battle: Ada orders command ", "the save demo did not run: a battle is still running"}) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // Ada fights alone: no other member orders anything.
    for (const char* other : {"Brann orders", "Cela orders", "Dorn orders"})
        EXPECT_EQ(printed.find(other), std::string::npos) << other << "\n" << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
