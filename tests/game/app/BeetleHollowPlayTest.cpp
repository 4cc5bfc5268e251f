// The side fight in Mistwood Road's hollow (`beetle_hollow.txt`, `stages stone-beetle`): the Stone Beetle's
// event starts formation 4; the beetle's Harden raises its defence through its modifier group and puts the
// stonecreep's countdown over it, which is shown and counts down; its Rolling Ram plays as a chained strike
// on a member; at the count's end the beetle turns to stone, and the battle won brings the return event's
// line.
#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(BeetleHollowPlayTest, TheBeetleHardensCountsDownStrikesInAChainAndTurnsToStone) {
    testing_support::TempFolder temp{"kestrel-beetle-hollow"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("beetle_hollow.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 5 of 11, Mistwood Road: ",
             "[General] Event 'mistwood_beetle' started",
             "[General] Message field.beetle.wakes: A Stone Beetle basks in the hollow",
             "[General] Event: a fixed battle with formation 4 starts at tile (8, 2)",
             "kestrel: stage 6 of 11, the Stone Beetle: ",
             // Harden on itself: the modifier group, then the condition's countdown.
             "[General] Battle: a foe plays command 26 through AttackTask",
             "[General] Battle: a foe takes the modifiers of group 2",
             "kestrel: stage 7 of 11, hardened: ",
             "[General] Battle: the countdown of condition 404 over a foe shows 6",
             "[General] Battle: the countdown of condition 404 over a foe shows 5",
             "kestrel: stage 8 of 11, the countdown: ",
             "[General] Battle: a foe plays command 27 through ChainEnemyTask",
             "kestrel: stage 9 of 11, the chained strike: ",
             "[General] Battle: the countdown of condition 404 over a foe shows 0",
             "[General] Battle: the countdown of condition 404 over a foe runs out",
             "kestrel: stage 10 of 11, turned to stone: ",
             "[General] Event 'mistwood_beetle_won' started",
             "[General] Event: the fixed battle was won",
             "[General] Message field.beetle.stilled: The beetle has turned to stone.",
             "kestrel: stage 11 of 11, the hollow quiet: ",
             "kestrel: playthrough: 11 of 11 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The stage facts: the defence raised, the count shown going down, the strike on a member, the beetle
    // down to its count (no damage figure is fixed).
    std::smatch match;
    ASSERT_TRUE(std::regex_search(printed, match, std::regex(R"(the beetle's defence (\d+) -> (\d+))")))
        << printed;
    EXPECT_GT(std::stoi(match[2].str()), std::stoi(match[1].str()));
    ASSERT_TRUE(std::regex_search(printed, match, std::regex(R"(its count shown from (\d+) down to (\d+))")));
    EXPECT_EQ(match[1].str(), "6");
    EXPECT_LT(std::stoi(match[2].str()), 6);
    EXPECT_TRUE(std::regex_search(
        printed,
        std::regex(
            R"(Rolling Ram \(command 27\) played through ChainEnemyTask: its popup over (Ada|Brann|Cela|Dorn) \()")))
        << printed;
    EXPECT_NE(printed.find("the count from 6 ran out: Stone Beetle knocked out (condition 5)"),
              std::string::npos);
    // Each count once, down a step at a time; the battle starts once.
    for (int count = 6; count >= 0; --count)
        EXPECT_EQ(play_script::CountOf(printed, "over a foe shows " + std::to_string(count) + "\n"), 1u)
            << count;
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_beetle' started"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
