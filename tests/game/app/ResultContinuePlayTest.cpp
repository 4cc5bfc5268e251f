// The game over's continue prompt with its give-up declined (`results_continue.txt`, `stages
// results-continue`): after the playthrough's save in slot 1 a battle is lost, the prompt opens on slot 1,
// its give-up is asked and answered No, which brings its options back, and its first option restores slot 1
// on the road where it saved.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(ResultContinuePlayTest, TheGiveUpDeclinedKeepsThePromptAndItsFirstOptionContinuesFromTheSave) {
    testing_support::TempFolder temp{"kestrel-results-continue"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("results_continue.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 9 of 13, save: ",
        "[General] Field: the battle was lost (0 of 4 party members standing) and the game is over",
        "[General] Continue prompt: opens on the newest save, slot 1",
        "kestrel: stage 10 of 13, the continue prompt: ",
        "party: Ada 0/120 HP",
        "[General] Continue prompt: asks whether to give up",
        "kestrel: stage 11 of 13, give up asked: ",
        "[General] Continue prompt: does not give up",
        "kestrel: stage 12 of 13, not given up: ",
        "the prompt's options are back, nothing restored yet",
        "[General] Continue prompt: continue from slot 1",
        "[General] Continue: slot 1 restored; the field loads its saved place",
        "kestrel: stage 13 of 13, continued: ",
        "map 2 (mistwood_road) at tile (37, 4) facing 4; party: Ada 120/120 HP",
        "kestrel: playthrough: 13 of 13 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Declined, the game never goes back to the title.
    EXPECT_EQ(printed.find("Continue prompt: gives up"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
