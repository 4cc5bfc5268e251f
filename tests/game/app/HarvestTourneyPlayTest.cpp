// The harvest tourney's practice bout in Emberford (`harvest_tourney.txt`, `stages harvest-tourney`): the
// ring's event starts formation 500, and the Sheaf Champion shows one special move a turn, each through the
// task of its command kind: the bow as a pose (kind 34), the flurry's four strikes on members drawn at random
// (kind 640), the two-hand sweep (kind 608), the chaff storm's party fade (kind 9) and the lots' roulette
// (command 141); the bout won brings the return event's line.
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

TEST(HarvestTourneyPlayTest, TheChampionShowsEachSpecialMoveThroughItsTaskAndTheBoutIsWon) {
    testing_support::TempFolder temp{"kestrel-harvest-tourney"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("harvest_tourney.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 4 of 11, opening scene: ",
             "[General] Event 'emberford_tourney' started",
             "[General] Message field.tourney.call: The harvest tourney's marshal waves you into the "
             "practice ring.",
             "[General] Event: a fixed battle with formation 500 starts at tile (16, 8)",
             "kestrel: stage 5 of 11, the practice bout: ",
             "[General] Battle: a foe plays command 500 through Command34Task",
             "kestrel: stage 6 of 11, the bow: ",
             "[General] Battle: a foe plays command 501 through RepeatedStrikeTask",
             "[General] Battle: a foe plays command 502 through Command608Task",
             "kestrel: stage 7 of 11, the flurry: ",
             "kestrel: stage 8 of 11, the sweep: ",
             "[General] Battle: a foe plays command 503 through PartyFadeTask",
             "[General] Battle: the party (4 units) fades from sight for command 503",
             "[General] Battle: the party shows again after command 503",
             "kestrel: stage 9 of 11, the chaff storm: ",
             "[General] Battle: a foe plays command 141 through RouletteTargetTask",
             "[General] Battle: the roulette lands on ",
             "kestrel: stage 10 of 11, the lots: ",
             "[General] Event 'emberford_tourney_won' started",
             "[General] Event: the fixed battle was won",
             "[General] Message field.tourney.won: \"Well fought!\"",
             "kestrel: stage 11 of 11, the ribbon: ",
             "kestrel: playthrough: 11 of 11 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The stage facts (no damage figure is fixed): the flurry's strikes land at least four times on members,
    // the sweep and the chaff storm each strike one, the roulette runs over all five fighters.
    const std::string member = "(Ada|Brann|Cela|Dorn) \\(\\d+\\)";
    std::smatch match;
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(
            R"(the Threshing Flurry \(command 501\) played through RepeatedStrikeTask: (\d+) popups over members: )" +
            member)))
        << printed;
    EXPECT_GE(std::stoi(match[1].str()), 4);
    EXPECT_TRUE(std::regex_search(
        printed,
        std::regex(R"(the Scythe Sweep \(command 502\) played through Command608Task: its popup over )" +
                   member)));
    EXPECT_TRUE(std::regex_search(
        printed,
        std::regex(
            R"(the Chaff Storm \(command 503\) played through PartyFadeTask: the party faded from sight, )" +
            member + " struck, the party shown again")));
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(
            R"(the Tourney Lots \(command 141\) played through RouletteTargetTask: the cursor ran (\d+) steps over (\d+) fighters and landed on (.+))")));
    EXPECT_EQ(match[2].str(), "5");
    EXPECT_GT(std::stoi(match[1].str()), 0);
    // Each of the first four moves once; the bout starts once; the champion's slot script runs to its end.
    for (const char* played : {"plays command 500 through", "plays command 501 through",
                               "plays command 502 through", "plays command 503 through"})
        EXPECT_EQ(play_script::CountOf(printed, played), 1u) << played;
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_tourney' started"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
