// The Lure Wisp below the marsh-lights on Mistwood Road (`lure_wisp.txt`, `stages lure-wisp`): the wisp's
// event starts formation 1764; its Beckoning marks a member (condition 431), and its Wisp Volley, played
// through the special kind's task, strikes every other member and misses the beckoned one; the battle won
// brings the return event's line.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(LureWispPlayTest, TheVolleyPassesTheBeckonedMemberBy) {
    testing_support::TempFolder temp{"kestrel-lure-wisp"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("lure_wisp.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 6 of 10, the wisp's bend: ",
        "map 2 (mistwood_road) at tile (15, 5) facing 4",
        "[General] Event 'mistwood_lurewisp' started",
        "[General] Message field.lurewisp.wakes: A lone pale light",
        "[General] Event: a fixed battle with formation 1764 starts at tile (15, 6)",
        "kestrel: stage 7 of 10, the Lure Wisp: ",
        "[General] Battle: a foe plays command 669 through AttackTask",
        "kestrel: stage 8 of 10, beckoned into the reeds: ",
        "[General] Battle: a foe plays command 1764 through SpecialKindTask",
        "kestrel: stage 9 of 10, the volley over the reeds: ",
        "[General] Event 'mistwood_lurewisp_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.lurewisp.out: The Lure Wisp gutters out",
        "kestrel: stage 10 of 10, the wisp out: ",
        "kestrel: playthrough: 10 of 10 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The member the volley passed by is the one Beckoning drew off, and the volley's popup over that member
    // is a miss (the detector stops the play when the volley struck it).
    std::smatch beckoned;
    ASSERT_TRUE(std::regex_search(printed, beckoned,
                                  std::regex("Beckoning drew (\\w+) at \\d+/\\d+ HP into the reeds")))
        << printed;
    std::smatch passed;
    ASSERT_TRUE(std::regex_search(printed, passed, std::regex("and passed the beckoned (\\w+) at")));
    EXPECT_EQ(passed[1].str(), beckoned[1].str());
    const std::size_t volley = printed.find("plays command 1764 through SpecialKindTask");
    const std::size_t miss = printed.find("the number popup shows a miss over " + beckoned[1].str(), volley);
    EXPECT_LT(miss, printed.find("kestrel: stage 9 of 10")) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_lurewisp' started"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
