// The Siege of the Road on Mistwood Road (`siege_road.txt`, `stages siege-road`): the siege camp's event
// starts formation 1440 (the Siege Captain and the Siege Ram), whose battle event turns the guard release's
// timer and runs it for a frame, counts the highest foe slot
// able to act, dusts the party until its check sees the dust, blows it off, has the ram brace and sweep every
// member, picks the drums' order on the pattern clock and plays it, starts the hold-the-road timer and, on
// watch, tells the captain of a fallen foe; the battle won brings the return event's line. Then the second
// act: the camp's event again, its map flag set, starts the herald's formation 1441, whose battle event
// changes the foes to the reserves' formation 513 (two Siege Sappers) and keeps the sappers' places; that
// battle won brings the reserves' return line.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(SiegeRoadPlayTest, TheBattleEventCountsDustsSweepsDrumsHoldsTheRoadAndCallsUpTheReserves) {
    testing_support::TempFolder temp{"kestrel-siege-road"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("siege_road.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 5 of 19, Mistwood Road: ",
             "[General] Event 'mistwood_siege' started",
             "[General] Event: a fixed battle with formation 1440 starts at tile (5, 1)",
             "kestrel: stage 6 of 19, the Siege of the Road: ",
             "[General] Script timer 0: ",
             "[General] Message battle.siege.sand: ",
             "kestrel: stage 7 of 19, the captain's sandglass: ",
             "the guard release's timer turned (local 3 = 1) and run for ",
             "[General] TrackHighestActiveSlot",
             "[General] Message battle.siege.count: ",
             "kestrel: stage 8 of 19, the captain's count: ",
             "the captain counted foe slot 2 (local 5), the highest able to act: Siege Ram (slot 2)",
             "[General] Message battle.siege.dust: ",
             "kestrel: stage 9 of 19, the spore dust: ",
             "the spore dust (condition 665) on all 4 members, and the captain's check saw it on the last "
             "(local 2 = 1)",
             "[General] Message battle.siege.wind: ",
             "kestrel: stage 10 of 19, the dust blown away: ",
             "[General] Battle: a foe plays command 1163 through ",
             "[General] Battle: a foe plays command 140 through ",
             "kestrel: stage 11 of 19, the ram's sweep: ",
             "Siege Ram braced itself (command 1163) and swept the line 4 times (command 140): struck Ada (",
             "kestrel: stage 12 of 19, the captain's drums: ",
             "kestrel: stage 13 of 19, the order to hold: ",
             "kestrel: stage 14 of 19, the company breaking: ",
             "[General] Event 'mistwood_siege_won' started",
             "[General] Message field.siege.lifted: The siege is lifted.",
             "kestrel: stage 15 of 19, the siege lifted: ",
             "[General] Event 'mistwood_siege' started",
             "[General] Message field.siege.herald: ",
             "[General] Event: a fixed battle with formation 1441 starts at tile (5, 1)",
             "kestrel: stage 16 of 19, the siege's herald: ",
             "Siege Herald (slot 1) at 50/50 HP",
             "[General] Message battle.siege.reserve: ",
             "[General] Message battle.siege.dig: ",
             "kestrel: stage 17 of 19, the captain's reserves: ",
             "the herald gone and the reserves' formation 513 in his place: Siege Sapper (slot 1) at 50/50 "
             "HP, "
             "Siege Sapper (slot 2) at 50/50 HP",
             "kestrel: stage 18 of 19, the sappers digging in: ",
             "the sappers' places kept: slot 1 at (",
             "[General] Event 'mistwood_siege_routed' started",
             "[General] Message field.siege.routed: The reserves are routed.",
             "kestrel: stage 19 of 19, the reserves routed: ",
             "kestrel: playthrough: 19 of 19 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The drums' order: the pattern clock's pick, one of the four besides the one before it (the count's
    // slot 2), and exactly the commands of that order played by the drums.
    std::smatch match;
    ASSERT_TRUE(
        std::regex_search(printed, match,
                          std::regex(R"(the pattern clock picked order (\d+) \(locals 3 and 5\) and the )"
                                     R"(drums played command\(s\) ([0-9, ]+))")))
        << printed;
    const std::map<std::string, std::string> orders = {
        {"1", "1118"}, {"4", "1121"}, {"7", "1116, 1117"}, {"8", "1115"}};
    const auto order = orders.find(match[1].str());
    ASSERT_NE(order, orders.end()) << match[0].str();
    EXPECT_EQ(match[2].str(), order->second);
    // The timer's start is a whole second of the battle's clock, and it has not run out.
    EXPECT_TRUE(std::regex_search(
        printed,
        std::regex(R"(the hold-the-road timer started at second [1-9]\d* \(local 1\), not yet run out)")))
        << printed;
    EXPECT_TRUE(
        std::regex_search(printed, std::regex(R"(fallen: Siege (Ram|Captain) \(slot \d\) at 0/\d+ HP)")))
        << printed;
    // Each beat of the battle event runs once: one sweep a member, one brace, one count.
    EXPECT_EQ(play_script::CountOf(printed, "a foe plays command 140 through"), 4u);
    EXPECT_EQ(play_script::CountOf(printed, "a foe plays command 1163 through"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "[General] TrackHighestActiveSlot"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "[General] Script timer 0: "), 1u);
    // The camp's event twice: the captain's battle, then, the siege lifted, the herald's.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_siege' started"), 2u);
    EXPECT_EQ(play_script::CountOf(printed, "Message field.siege.wakes: "), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.siege.reserve: "), 1u);
    // Each sapper's place in its own locals: the two apart, as their formation puts them.
    ASSERT_TRUE(std::regex_search(printed, match,
                                  std::regex(R"(slot 1 at \((-?\d+), (-?\d+)\) in locals 4 and 5, slot 2 at )"
                                             R"(\((-?\d+), (-?\d+)\) in locals 6 and 7)")))
        << printed;
    EXPECT_NE(match[1].str() + "," + match[2].str(), match[3].str() + "," + match[4].str());
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
