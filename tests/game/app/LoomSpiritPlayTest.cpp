// The old loom on the Lantern Shrine's first floor (`loom_spirit.txt`, `stages loom-spirit`): the loom's
// event starts formation 820 (the Loom Spirit and a Loose Thread), whose spirit weaves one move a turn: the
// Weft Shift through the battlefield-change task, the Spindle Snare through the snare task, the Twin Shuttle
// through the partner leap and the Shuttle Leap through the jump-out, after which it is hidden and has
// escaped; the thread's fall then wins the battle, and the return event's line follows.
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

TEST(LoomSpiritPlayTest, TheSpiritWeavesItsFourMovesEscapesAndTheBattleIsWon) {
    testing_support::TempFolder temp{"kestrel-loom-spirit"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("loom_spirit.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 17 of 23, the shrine: ",
             "[General] Event 'shrine_loom' started",
             "[General] Message field.loom.wakes: The shrine's old loom clatters by itself.",
             "[General] Event: a fixed battle with formation 820 starts at tile (11, 10)",
             "kestrel: stage 18 of 23, the Loom Spirit: ",
             "Battle: a foe plays command 820 through VariantSixTask",
             "kestrel: stage 19 of 23, the weft shift: ",
             "Battle: a foe plays command 821 through Command611Task",
             "kestrel: stage 20 of 23, the spindle snare: ",
             "Battle: a foe plays command 200 through PartnerLeapTask",
             "kestrel: stage 21 of 23, the twin shuttle: ",
             "Battle: a foe plays command 822 through JumpOutTask",
             "kestrel: stage 22 of 23, the shuttle leap: ",
             "[General] Event 'shrine_loom_won' started",
             "[General] Event: the fixed battle was won",
             "[General] Message field.loom.quiet: The loom falls still.",
             "kestrel: stage 23 of 23, the loom still: ",
             "kestrel: playthrough: 23 of 23 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The snare and the shuttle strike members; the leap leaves the spirit hidden and out of the battle with
    // HP left, and the battle is won all the same once the thread has fallen.
    EXPECT_TRUE(std::regex_search(
        printed,
        std::regex(
            R"(the Spindle Snare \(command 821\) played through Command611Task: its popup over (Ada|Brann|Cela|Dorn) )")))
        << printed;
    EXPECT_TRUE(std::regex_search(
        printed,
        std::regex(
            R"(the Twin Shuttle \(command 200\) played through PartnerLeapTask: its popup over (Ada|Brann|Cela|Dorn) )")))
        << printed;
    EXPECT_TRUE(std::regex_search(
        printed, std::regex(R"(the spirit is hidden at [1-9]\d*/130 HP and has escaped \(condition 3\))")))
        << printed;
    // Each move plays once (the leap's spirit acts no more); the battle starts once and nothing threw.
    for (const char* played : {"command 820 through", "command 200 through", "command 822 through"})
        EXPECT_EQ(play_script::CountOf(printed, played), 1u) << played;
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_loom' started"), 1u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
