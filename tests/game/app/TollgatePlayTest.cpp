// The old tollgate on the Lantern Shrine's first floor (`tollgate_targets.txt`, `stages tollgate-targets`):
// the bout opens with the party on both sides of the Toll Keeper's bar on the key-driven battle menu; Wilda's
// Toll Song's target selector moves over the members, takes her side of the bar alone, crosses to one foe,
// the other and both, crosses back to side 0's first member, is given up and then sung at both foes; her
// Lucky Toll's random pick spins, slows and strikes the unit it stopped on; the bout won brings the return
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

TEST(TollgatePlayTest, TheSelectorCrossesBothSidesOfTheBarAndTheTollPicksAUnitAtRandom) {
    testing_support::TempFolder temp{"kestrel-tollgate"};
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        play_script::Play("tollgate_targets.txt", temp.Path() / "saves", out, err, {"--log-level", "info"});
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;

    // In this order: the bout on both sides, each selector state with what it takes, the orders and the win.
    const auto printedInOrder = {
        "[General] Event 'shrine_tollgate' started",
        "Party: Wilda the Minstrel (character 14) joins",
        "Event: a fixed battle with formation 1754 starts at tile (10, 3)",
        "stage 9 of 28, the tollgate: ",
        "opening kind 5: Toll Keeper (80/80 HP), Toll Crow (50/50 HP); side 1: Ada, Brann; side 0: Cela, "
        "Wilda",
        "stage 10 of 28, Wilda's commands: ",
        "stage 11 of 28, the song on one member: ",
        "selector in state 8 (one member, the party on both sides): members Ada (side 1, ",
        "stage 12 of 28, the next member: ",
        "to Brann (side 1, ",
        "stage 13 of 28, her whole side: ",
        "selector in state 9 (one side of the party): members Ada (side 1, ",
        "stage 14 of 28, one member again: ",
        "stage 15 of 28, across to a foe: ",
        "selector in state 10 (one foe): members none; foes Toll Keeper (",
        "stage 16 of 28, the other foe: ",
        "to Toll Crow (",
        "stage 17 of 28, both foes: ",
        "selector in state 11 (all foes): members none; foes Toll Keeper (",
        "stage 18 of 28, across to a side's first member: ",
        "selector in state 8 on side 0's first member: members Cela (side 0, ",
        "stage 19 of 28, the song given up: ",
        "Battle: Wilda the Minstrel orders command 1754 on 2 targets",
        "stage 20 of 28, the song sung at both foes: ",
        "stage 21 of 28, Wilda's next turn: ",
        "stage 22 of 28, the toll's spin: ",
        "selector in state 6 (the random pick spinning) over 6 units",
        "stage 23 of 28, the spin slowing: ",
        "Battle: Wilda the Minstrel orders command 1755 on 1 target",
        "stage 24 of 28, the toll paid: ",
        "stage 25 of 28, Wilda's third turn: ",
        "stage 26 of 28, the song on the keeper: ",
        "selector in state 10 (one foe): members none; foes Toll Keeper (",
        "Battle: Wilda the Minstrel orders command 1754 on 1 target",
        "stage 27 of 28, the song sung at the keeper: ",
        "[General] Event 'shrine_tollgate_won' started",
        "[General] Message field.tollgate.paid: ",
        "stage 28 of 28, the bar lifted: ",
        "kestrel: playthrough: 28 of 28 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder)) << printed;

    // Her side of the bar alone: Ada and Brann on side 1, and no member of side 0.
    EXPECT_TRUE(std::regex_search(
        printed,
        std::regex(
            R"(state 9 \(one side of the party\): members Ada \(side 1, [^)]*\), Brann \(side 1, [^)]*\); foes none)")))
        << printed;
    // The toll strikes the unit its spin stopped on, whichever that is.
    std::smatch stop;
    ASSERT_TRUE(
        std::regex_search(printed, stop, std::regex(R"(its stop drawn at place \d: ([A-Za-z ]+) \()")))
        << printed;
    EXPECT_NE(printed.find("the toll struck " + stop[1].str() + " ("), std::string::npos) << printed;
    // Each selector opening was answered: the song ordered twice (both foes, then the keeper), the toll once;
    // nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Battle: Wilda the Minstrel orders command 1754"), 2u);
    EXPECT_EQ(play_script::CountOf(printed, "Battle: Wilda the Minstrel orders command 1755"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
