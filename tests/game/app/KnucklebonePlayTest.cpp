// The knucklebone player on the Lantern Shrine's first floor (`knucklebone_dice.txt`, `stages
// knucklebone-dice`): the gambler lends his knucklebone dice, a weapon whose name key is the rules' two-dice
// text; put in Ada's hand through the field menu they swap her Attack for Throw Knucklebones (command kind
// 608), whose play rolls the two dice onto the battle's dice display and misses; after the battle Ada's gear
// is optimised, which lets the dice go, and the gambler takes them back.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(KnucklebonePlayTest, TheLentDiceAreThrownOntoTheDiceDisplayAndGoBack) {
    testing_support::TempFolder temp{"kestrel-knucklebone-dice"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("knucklebone_dice.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 8 of 13, the shrine: ",
        "[General] Event 'shrine_knucklebone' started",
        "[General] Message field.knucklebone.lend: ",
        "kestrel: stage 9 of 13, the knucklebone player: ",
        "[General] Equip: Ada puts on Knucklebone Dice in slot 1 in place of Hunting Knife",
        "kestrel: stage 10 of 13, the dice in hand: ",
        "[General] Message field.knucklebone.rival: ",
        "[General] Event: a fixed battle with formation 1969 starts at tile (8, 11)",
        "kestrel: stage 11 of 13, the rival's game: ",
        "[General] Battle: Ada orders command 1969 on 1 target",
        "[General] Battle: Ada plays command 1969 through Command608Task",
        "[General] Battle: the number popup shows a miss over Bone Rival",
        "kestrel: stage 12 of 13, the dice thrown: ",
        "[General] Event 'shrine_knucklebone_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.knucklebone.returned: ",
        "kestrel: stage 13 of 13, the dice given back: ",
        "kestrel: playthrough: 13 of 13 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The faces the dice display shows after the throw are two dice of 1 to 6; the dice are gone from the
    // party and Ada's hand holds a weapon of the party's own.
    EXPECT_TRUE(std::regex_search(
        printed, std::regex(R"(the dice display shows \[[1-6], [1-6]\] and the throw misses)")))
        << printed;
    EXPECT_TRUE(std::regex_search(
        printed,
        std::regex(R"(the dice are back with the gambler and Ada holds the (Bronze Sword|Hunting Knife))")))
        << printed;
}

}  // namespace
