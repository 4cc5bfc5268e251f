// Old Pell's tin troop in Emberford (`tin_troop.txt`, `stages tin-troop`): the toymaker's event starts
// formation 1756; the shieldmen's wall (condition 433) covers every member, the drummer's level-gated whistle
// misses every member (none is below two thirds of his level), his dent (condition 4) marks one member, his
// Drum Call borrows a Rally Beat that heals a soldier drawn at random, and his tap at the dented member is
// taken by the walled member with the most HP; the bout won brings the return event's line.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(TinTroopPlayTest, TheWhistleMissesAndTheWalledMemberWithTheMostHpTakesTheTapAtTheDentedOne) {
    testing_support::TempFolder temp{"kestrel-tin-troop"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("tin_troop.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 12, the toymaker's corner: ",
        "map 1 (emberford) at tile (2, 15) facing 8",
        "[General] Event 'emberford_tintroop' started",
        "[General] Message field.tintroop.wind: Old Pell the toymaker",
        "[General] Event: a fixed battle with formation 1756 starts at tile (1, 15)",
        "kestrel: stage 6 of 12, the tin troop: ",
        "[General] Battle: a foe plays command 1757 through AttackTask",
        "kestrel: stage 7 of 12, the shield wall: ",
        "[General] Battle: a foe plays command 1756 through AttackTask",
        "kestrel: stage 8 of 12, the tin whistle: ",
        "[General] Battle: a foe plays command 1758 through AttackTask",
        "kestrel: stage 9 of 12, the dented drum: ",
        "[General] Battle: a foe plays command 1759 through AttackTask",
        "[General] Battle: a foe plays command 1760 through EffectSequenceTask",
        "kestrel: stage 10 of 12, the rally beat: ",
        "[General] Battle: a foe plays command 1761 through AttackTask",
        "kestrel: stage 11 of 12, the wall closes: ",
        "[General] Event 'emberford_tintroop_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.tintroop.packed: Old Pell gathers",
        "kestrel: stage 12 of 12, the troop boxed: ",
        "kestrel: playthrough: 12 of 12 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The stage facts: every member missed by the whistle, and the tap at the dented member gone to another
    // walled member, the one with the most HP (the detector stops the play when it is not).
    EXPECT_NE(
        printed.find("the Tin Whistle (command 1756) missed Ada, Brann, Cela, Dorn: none below level 1"),
        std::string::npos)
        << printed;
    std::smatch dented;
    ASSERT_TRUE(std::regex_search(printed, dented,
                                  std::regex("the dented drum: frame \\d+: (\\w+) dented \\(condition record "
                                             "1757\\)")))
        << printed;
    std::smatch covered;
    ASSERT_TRUE(
        std::regex_search(printed, covered,
                          std::regex("the Tin Tap \\(command 1761\\) at the dented (\\w+) went to (\\w+) "
                                     "in their place, the walled member with the most HP")))
        << printed;
    EXPECT_EQ(covered[1].str(), dented[1].str());
    EXPECT_NE(covered[2].str(), dented[1].str());
    EXPECT_TRUE(
        std::regex_search(printed, std::regex("borrowed a Rally Beat \\(command 1760\\): \\d+ \\(healing\\) "
                                              "over Tin (Drummer|Shieldman)")))
        << printed;
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_tintroop' started"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
