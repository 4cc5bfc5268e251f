// The playthrough's road battle with Brann's take and his escape (`battle_pilfer_flee.txt`): his first
// Pilfer takes the first Mire Rat's Herb Tonic, the second finds nothing left to take, his Flee on the party
// rolls the escape (it succeeds) and takes him out of the battle: no menu, no order, no experience for him
// after it, and the other three win by attacks.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(BattlePilferFleePlayTest, PilferTakesOnceAndFleeRollsThePartysEscape) {
    testing_support::TempFolder temp{"kestrel-battle-pilfer-flee"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("battle_pilfer_flee.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {"[General] Battle: Brann orders command 12 on 2 targets",
                             "[General] Battle: the message line shows \"Taken: Herb Tonic!\"",
                             "[General] Battle: Brann orders command 12 on 2 targets",
                             "[General] Battle: the message line shows \"There is nothing left to take.\"",
                             "[General] Battle: Brann orders command 4 on 4 targets",
                             "[General] Battle: the escape roll 44 against a chance of 50: escaped",
                             "kestrel: stage 7 of 12, battle: ", "a battle won (battles won: 1"}) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    const std::size_t escaped = printed.find("the escape roll 44 against a chance of 50: escaped");
    for (const char* line : {"the command menu opens for Brann", "Brann orders", "Rewards: Brann gains"})
        EXPECT_EQ(printed.find(line, escaped), std::string::npos) << "after his escape: " << line << "\n"
                                                                  << printed;
    EXPECT_NE(printed.find("Rewards: Cela gains", escaped), std::string::npos) << printed;
    EXPECT_NE(printed.find("experience: Ada 10 -> 14 (level 1), Brann 10 -> 10 (level 1)"), std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("Taken: Herb Tonic!", printed.find("Taken: Herb Tonic!") + 1), std::string::npos)
        << "the rat gives its item once\n"
        << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
