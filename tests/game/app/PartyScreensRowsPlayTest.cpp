// The status page's party rows on keys (`partyscr_rows.txt`, `stages partyscr-rows`): the row change's
// member keys choose the next member's row and the previous one's again, and a swap target left by cancel
// gives the row change back with the formation as it was.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(PartyScreensRowsPlayTest, TheMemberKeysStepTheChosenRowAndCancelLeavesTheSwapTarget) {
    testing_support::TempFolder temp{"kestrel-partyscr-rows"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("partyscr_rows.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "[General] Menu: page 5 shown",
        "kestrel: stage 5 of 10, the row change: ",
        "the rows' chosen member slot 0 (Ada); the formation Ada 1, Brann 1, Cela 2, Dorn 1",
        "kestrel: stage 6 of 10, the next member: ",
        "the rows' chosen member slot 1 (Brann)",
        "kestrel: stage 7 of 10, the previous member: ",
        "the rows' chosen member slot 0 (Ada)",
        "kestrel: stage 8 of 10, the swap target: ",
        "kestrel: stage 9 of 10, the swap target left: ",
        "the formation as it was: Ada 1, Brann 1, Cela 2, Dorn 1",
        "[General] Menu: closed",
        "kestrel: stage 10 of 10, the menu closed: ",
        "kestrel: playthrough: 10 of 10 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
