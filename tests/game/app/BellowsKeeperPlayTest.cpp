// The Bellows Keeper in Emberford's north yard (`bellows_keeper.txt`, `stages bellows-keeper`): the bellows'
// event starts formation 940, whose battle event plays its scene through the shared command table: every
// member's figure spun about, the draw order of Brann and Ada set three ways, the keeper's gauge emptied
// while Brann's is kept, Brann's figure brought forward, the keeper's flames toggled on their timer, a member
// stoned and cured, the wheeze (condition 670) on every member, the keeper sunk with its gauge emptied and
// its HP kept and risen with that HP after the party's blows, the orders in hand scattered in the haze, the
// party turned back, and the party's HP back to what it came with; then the creeping stone (condition 404)
// set on Cela and its behaviour ended, and a held key kept from hurrying the blows and let again; the
// battle won brings the return event's line.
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

TEST(BellowsKeeperPlayTest, TheBattleEventPlaysItsSceneOnTheFiguresTheGaugesTheConditionsAndTheHp) {
    testing_support::TempFolder temp{"kestrel-bellows-keeper"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("bellows_keeper.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 5 of 23, the old bellows: ",
             "[General] Event 'emberford_bellows' started",
             "[General] Event: a fixed battle with formation 940 starts at tile (9, 2)",
             "kestrel: stage 6 of 23, the Bellows Keeper: ",
             "[General] Message battle.bellows.glow: ",
             "kestrel: stage 7 of 23, spun about: ",
             "every member's figure turned about (orientation 1)",
             "[General] Message battle.bellows.smoke: ",
             "[General] Message battle.bellows.swirl: ",
             "kestrel: stage 8 of 23, drawn through the smoke: ",
             "the smoke drew Brann (queue 3001) behind Ada (queue 3002), then the swirl Ada (queue 3002) "
             "behind "
             "Brann (queue 3003)",
             "[General] Message battle.bellows.settle: ",
             "kestrel: stage 9 of 23, the smoke settled: ",
             "Ada at queue 3001, in front of Brann at queue 3000",
             "[General] Message battle.bellows.draught: ",
             "kestrel: stage 10 of 23, the draught: ",
             "the keeper's gauge at 0 while Brann's is at ",
             "kestrel: stage 11 of 23, Brann at the bellows: ",
             "Brann's figure stands forward at depth -10 at the bellows",
             "[General] Message battle.bellows.flare: ",
             "kestrel: stage 12 of 23, the flames flaring: ",
             "the keeper's animation toggles on its timer (battle_first_enemy_toggle)",
             "[General] Message battle.bellows.stone: ",
             "[General] Message battle.bellows.thaw: ",
             "kestrel: stage 13 of 23, stone and thaw: ",
             "[General] Message battle.bellows.echo: ",
             "kestrel: stage 14 of 23, the wheeze: ",
             "Ada, Brann, Cela, Dorn hold the wheeze (condition 670)",
             "[General] Message battle.bellows.sink: ",
             "kestrel: stage 15 of 23, sunk into the coals: ",
             "over Bellows Keeper",
             "[General] Message battle.bellows.refill: ",
             "kestrel: stage 16 of 23, risen again: ",
             "[General] Message battle.bellows.haze: ",
             "[General] Message battle.bellows.cool: ",
             "kestrel: stage 17 of 23, turned back: ",
             "every member's figure faces the keeper again (orientation 0)",
             "[General] Message battle.bellows.warmth: ",
             "kestrel: stage 18 of 23, the forge's warmth: ",
             "[General] Message battle.bellows.creep: ",
             "kestrel: stage 19 of 23, the creeping ash: ",
             "Cela holds the creeping stone (condition 404)",
             "[General] Message battle.bellows.clear: ",
             "kestrel: stage 20 of 23, the ash blown off: ",
             "Cela holds no creeping stone (condition 404) any more",
             "[General] Message battle.bellows.steady: ",
             "kestrel: stage 21 of 23, the heavy beat: ",
             "a held key hurries the battle's blows no more",
             "[General] Message battle.bellows.hurry: ",
             "kestrel: stage 22 of 23, the bellows racing: ",
             "a held key may hurry the battle's blows again",
             "[General] Event 'emberford_bellows_won' started",
             "[General] Event: the fixed battle was won",
             "[General] Message field.bellows.quiet: ",
             "kestrel: stage 23 of 23, the bellows still: ",
             "kestrel: playthrough: 23 of 23 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The stone held its member while its line showed, and the cure took it off again.
    EXPECT_TRUE(std::regex_search(
        printed, std::regex(R"(the soot turned (Ada|Brann|Cela|Dorn) to stone \(condition 11\) and ")")))
        << printed;
    // The keeper sank below where it stood and rose above it.
    std::smatch sunk;
    ASSERT_TRUE(
        std::regex_search(printed, sunk, std::regex(R"(the keeper's figure sunk to height (-?[0-9.]+))")))
        << printed;
    std::smatch risen;
    ASSERT_TRUE(std::regex_search(printed, risen, std::regex(R"(the keeper stands at height (-?[0-9.]+);)")))
        << printed;
    EXPECT_GT(std::stod(risen[1].str()), std::stod(sunk[1].str())) << printed;
    // It sank with its HP kept and rose with the same HP, whatever the blows while it rose took.
    std::smatch kept;
    ASSERT_TRUE(std::regex_search(printed, kept, std::regex(R"(its gauge at [0-9]+, its ([0-9]+) HP kept)")))
        << printed;
    EXPECT_NE(printed.find(": " + kept[1].str() + "/120 HP, the " + kept[1].str() + " HP it had as it sank"),
              std::string::npos)
        << printed;
    // The warmth's stage gives every member's HP against the stage before and each is at its maximum.
    std::smatch warmth;
    ASSERT_TRUE(std::regex_search(printed, warmth,
                                  std::regex(R"(kestrel: stage 18 of 23, the forge's warmth: [^\n]*)")))
        << printed;
    for (const char* member : {"Ada", "Brann", "Cela", "Dorn"})
        EXPECT_TRUE(
            std::regex_search(warmth.str(), std::regex(std::string(member) + R"( [0-9]+ -> ([0-9]+)/\1 HP)")))
            << member << " in " << warmth.str();
    // The scene runs once, the battle starts once and nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.bellows.glow"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_bellows' started"), 1u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("-- in the main context of the event 'events/battle_940'"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
