// The reed piper's nook on Mistwood Road (`piper_calls.txt`, `stages piper-calls`): the nook's event starts
// formation 1796, the Reed Piper's Calling Note leaves a member Called (condition 623), whose behaviour
// answers every command it is asked about, so the piper's Reed Dart at that member is evaded; once the call
// has worn off a dart lands its number, and the fight won brings the return event's line.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(PiperCallsPlayTest, ADartAtTheCalledMemberIsEvadedAndLandsOnceTheCallHasWornOff) {
    testing_support::TempFolder temp{"kestrel-piper-calls"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("piper_calls.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 6 of 12, Mistwood Road: ",
        "kestrel: stage 7 of 12, the reed piper's nook: ",
        "map 2 (mistwood_road) at tile (23, 2) facing 1",
        "[General] Event 'mistwood_piper' started",
        "[General] Message field.piper.wakes: A Reed Piper rises out of the reeds",
        "[General] Event: a fixed battle with formation 1796 starts at tile (23, 1)",
        "kestrel: stage 8 of 12, the reed piper: ",
        "[General] Battle: a foe plays command 1796 through AttackTask",
        "kestrel: stage 9 of 12, the calling note: ",
        "[General] Battle: a foe plays command 1797 through AttackTask",
        "[General] Battle: the number popup shows a miss over ",
        "kestrel: stage 10 of 12, the dart turned aside: ",
        "[General] Battle: a foe plays command 1797 through AttackTask",
        "kestrel: stage 11 of 12, the dart struck home: ",
        "[General] Event 'mistwood_piper_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.piper.quiet: The piping stops",
        "kestrel: stage 12 of 12, the piping stopped: ",
        "kestrel: playthrough: 12 of 12 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The stage facts: the member the dart missed is the one Called, unhurt; the later dart's blow is a
    // number.
    std::smatch called;
    ASSERT_TRUE(std::regex_search(printed, called,
                                  std::regex("the calling note: frame \\d+: (\\w+) is Called "
                                             "\\(condition 623\\)")))
        << printed;
    EXPECT_NE(printed.find("the Reed Dart (command 1797) at " + called[1].str() +
                           ", Called (condition 623): a miss"),
              std::string::npos)
        << printed;
    EXPECT_TRUE(std::regex_search(
        printed, std::regex("the Reed Dart \\(command 1797\\) with nobody Called: its blow on "
                            "(Ada|Brann|Cela|Dorn) \\(\\d+\\)")))
        << printed;
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_piper' started"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
