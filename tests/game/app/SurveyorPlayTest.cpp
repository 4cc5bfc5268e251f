// Emberford's surveyor (`surveyor.txt`, `stages surveyor`): map object 157, a map character of movement kind
// 1, marks time at her mark (13, 5). The party faces her from (12, 5) and talks to her: her two lines show
// one after the other while she stays at her mark, and once the talk is over she marks time there again.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(SurveyorPlayTest, SheMarksTimeAtHerMarkTellsHerTwoLinesAndMarksTimeAgain) {
    testing_support::TempFolder temp{"kestrel-surveyor"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("surveyor.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 4 of 8, opening scene: ",
             "kestrel: stage 5 of 8, the surveyor at her mark: ",
             "the party faces the surveyor (object 157) from map 1 (emberford) at tile (12, 5) facing 2: she "
             "marks time at her mark (13, 5)",
             "[General] Event 'emberford_surveyor' started",
             "[General] Message field.surveyor.chain: Mind the chain!",
             "kestrel: stage 6 of 8, the surveyor's chain: ",
             "talked to at her mark (13, 5)",
             "[General] Message field.surveyor.tally: Forty links to the pace",
             "kestrel: stage 7 of 8, the surveyor's count: ",
             "her count at her mark",
             "[General] Event 'emberford_surveyor' ended",
             "kestrel: stage 8 of 8, the surveyor counting again: ",
             "the talk over, the surveyor marks time at her mark (13, 5) again",
             "kestrel: playthrough: 8 of 8 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The talk runs once, the party never steps onto her tile, and no movement behaviour threw (a throwing
    // one is logged and stopped).
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_surveyor' started"), 1u);
    EXPECT_EQ(printed.find("at tile (13, 5)"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("The movement of the actor "), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
