// Old Pell's tin knight beside his troop in Emberford (`tin_knight.txt`, `stages tin-knight`): the toymaker's
// event starts formation 1762; the knight's Mirror Polish lays the mirror shield (condition 413, record 663)
// on a member, and his Tin Jab at that member is turned back onto him; the bout won brings the return event's
// line.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(TinKnightPlayTest, TheJabAtTheMirroredMemberIsTurnedBackOntoTheKnight) {
    testing_support::TempFolder temp{"kestrel-tin-knight"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("tin_knight.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 6 of 10, the tin knight: ",
        "map 1 (emberford) at tile (2, 14) facing 1",
        "[General] Event 'emberford_tinknight' started",
        "[General] Message field.tinknight.polish: Old Pell sets a tin knight",
        "[General] Event: a fixed battle with formation 1762 starts at tile (1, 14)",
        "kestrel: stage 7 of 10, the tin knight's bout: ",
        "[General] Battle: a foe plays command 1762 through AttackTask",
        "kestrel: stage 8 of 10, the mirror polish: ",
        "[General] Battle: a foe plays command 1763 through AttackTask",
        "kestrel: stage 9 of 10, the jab turned back: ",
        "[General] Event 'emberford_tinknight_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.tinknight.shelved: Old Pell props",
        "kestrel: stage 10 of 10, the knight shelved: ",
        "kestrel: playthrough: 10 of 10 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The stage facts: the member behind the mirror is the one the jab was aimed at, and the jab went back to
    // the knight (the detector stops the play when it did not).
    std::smatch mirrored;
    ASSERT_TRUE(std::regex_search(printed, mirrored,
                                  std::regex("behind a mirror shield \\(condition record 663\\): (\\w+)\\n")))
        << printed;
    std::smatch turned;
    ASSERT_TRUE(std::regex_search(
        printed, turned,
        std::regex("the Tin Jab \\(command 1763\\) at the mirrored (\\w+) turned back onto Tin Knight")))
        << printed;
    EXPECT_EQ(turned[1].str(), mirrored[1].str());
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_tinknight' started"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
