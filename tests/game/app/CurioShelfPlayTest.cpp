// The curio shelf on the Lantern Shrine's first floor (`curio_shelf.txt`, `stages curio-shelf`): the shelf's
// event starts formation 460 (a Lantern Shade and the Curio Keeper); the keeper's three named effects run
// through the command hook (effect kind 69): Lantern Ward raises the barrier (battle-wide effect 1) over the
// keeper with its HP as the capacity, Kindred Glow shares the keeper's HP over its side and heals the Shade,
// Wick Drain moves a member's HP and MP into the keeper; its later turns' Wick Smoke (effect kind 10) blinds
// a member through a condition group and shows only misses; the battle won brings the return event's line.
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

TEST(CurioShelfPlayTest, TheKeeperWardsSharesItsHpAndDrainsAMemberThroughTheCommandHook) {
    testing_support::TempFolder temp{"kestrel-curio-shelf"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("curio_shelf.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 17 of 23, the shrine: ",
             "[General] Event 'shrine_curio' started",
             "[General] Message field.curio.wakes: A lantern spirit keeps the shrine's curio shelf",
             "[General] Event: a fixed battle with formation 460 starts at tile (11, 11)",
             "kestrel: stage 18 of 23, the Curio Keeper: ",
             "[General] Battle: a foe plays command 460 through AttackTask",
             "kestrel: stage 19 of 23, warded: ",
             "[General] Battle: a foe plays command 462 through AttackTask",
             "(healing) over Lantern Shade at",
             "kestrel: stage 20 of 23, the kindred glow: ",
             "[General] Battle: a foe plays command 461 through AttackTask",
             "(healing) over Curio Keeper at",
             "kestrel: stage 21 of 23, the wick drain: ",
             "[General] Battle: a foe plays command 463 through AttackTask",
             "kestrel: stage 22 of 23, the wick smoke: ",
             "[General] Event 'shrine_curio_won' started",
             "[General] Event: the fixed battle was won",
             "[General] Message field.curio.quiet: The keeper's light has gone out.",
             "kestrel: stage 23 of 23, the shelf quiet: ",
             "kestrel: playthrough: 23 of 23 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The stage facts (no damage figure is fixed): the barrier holds the keeper's full HP, as it prepared
    // the ward before anything struck it; the Shade's HP rose by the share; the drained member lost HP and
    // MP and the keeper gained MP.
    std::smatch match;
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(
            R"(raised the barrier \(battle-wide effect 1\) over the keeper: it holds (\d+) \(the keeper's HP as it prepared\); Curio Keeper \(slot \d\) at (\d+)/(\d+) HP)")))
        << printed;
    EXPECT_EQ(match[1].str(), match[3].str());
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(R"(the popup over the Shade shows (\d+) healing, its HP (\d+) -> (\d+))")));
    EXPECT_GT(std::stoi(match[3].str()), std::stoi(match[2].str()));
    EXPECT_GE(std::stoi(match[1].str()), std::stoi(match[3].str()) - std::stoi(match[2].str()));
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(
            R"(Wick Drain \(command 461\) drew from (Ada|Brann|Cela|Dorn): HP (\d+) -> (\d+), MP (\d+) -> (\d+); the keeper's HP (\d+) -> (\d+), MP (\d+) -> (\d+))")))
        << printed;
    EXPECT_LT(std::stoi(match[3].str()), std::stoi(match[2].str()));
    EXPECT_LT(std::stoi(match[5].str()), std::stoi(match[4].str()));
    EXPECT_GT(std::stoi(match[7].str()), std::stoi(match[6].str()));
    // What the member lost in MP the keeper gained.
    EXPECT_EQ(std::stoi(match[4].str()) - std::stoi(match[5].str()),
              std::stoi(match[9].str()) - std::stoi(match[8].str()));
    EXPECT_TRUE(std::regex_search(
        printed,
        std::regex(
            R"(Wick Smoke \(command 463\) blinded (Ada|Brann|Cela|Dorn) \(condition group 460, no roll\) and showed no number over it)")))
        << printed;
    // Each of the keeper's named commands plays once; the battle starts once.
    for (const char* command : {"command 460 through", "command 461 through", "command 462 through"})
        EXPECT_EQ(play_script::CountOf(printed, command), 1u) << command;
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_curio' started"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
