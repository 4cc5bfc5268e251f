// The member detail page by the mouse (`partyscr_detail.txt`, `stages partyscr-detail`): opened on the first
// member from the member page, its arrows step forward, back and from the first member round to the last,
// each step drawing that member's values, and the back button closes it onto the member page on the member it
// stepped to.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(PartyScreensDetailPlayTest, TheArrowsStepRoundThePartyAndTheMemberPageKeepsTheLastStep) {
    testing_support::TempFolder temp{"kestrel-partyscr-detail"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("partyscr_detail.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    // Ada and Brann share their values; Dorn's differ, so the last step shows the page redrawn.
    for (const char* line : {
             "kestrel: stage 5 of 10, the detail page: ",
             "the detail page on Ada (slot 0), its values 10 and 13",
             "kestrel: stage 6 of 10, the next member: ",
             "the detail page on Brann (slot 1), its values 10 and 13",
             "kestrel: stage 7 of 10, the previous member: ",
             "the detail page on Ada (slot 0)",
             "kestrel: stage 8 of 10, the last member: ",
             "the detail page on Dorn (slot 3), its values 20 and 3",
             "kestrel: stage 9 of 10, the detail closed: ",
             "the detail page closed, the member page on Dorn (position 3)",
             "[General] Menu: closed",
             "kestrel: stage 10 of 10, the menu closed: ",
             "kestrel: playthrough: 10 of 10 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
