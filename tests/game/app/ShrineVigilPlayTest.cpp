// The watch-lamp on the Lantern Shrine's first floor (`shrine_vigil.txt`, `stages shrine-vigil`): the lamp's
// event starts formation 980 (the Vigil Keeper), whose turns hold one rite of its vigil each, every one seen
// landing, doing its work and wearing off: the ward on the keeper (604 with trigger rule 19) that a member's
// watch (661) takes off it, the watch held until the keeper dozes off, the oath and the vow (610 and 611)
// answered by their abilities once the keeper's flame gutters (condition 4), and the chant (619), whose
// repeating behaviour hands the keeper's turns to its own choosing; the battle won brings the return event's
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

TEST(ShrineVigilPlayTest, EachRiteOfTheVigilLandsWorksAndWearsOff) {
    testing_support::TempFolder temp{"kestrel-shrine-vigil"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("shrine_vigil.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 8 of 14, the shrine: ",
             "[General] Event 'shrine_vigil' started",
             "[General] Message field.vigil.wakes: The old watch-lamp flares.",
             "[General] Event: a fixed battle with formation 980 starts at tile (5, 11)",
             "kestrel: stage 9 of 14, the Vigil Keeper: ",
             "[General] Battle: a foe plays command 980 through",
             "[General] Battle: a foe plays command 981 through",
             "[General] Battle: a foe plays command 982 through",
             "kestrel: stage 10 of 14, the watch: ",
             "[General] Battle: a foe plays command 984 through",
             "[General] Battle: a foe plays command 985 through",
             "[General] Battle: a foe plays command 986 through",
             "[General] Battle: a foe plays command 242 through",
             "[General] Battle: the number popup shows ",
             "[General] Battle: a foe plays command 243 through",
             "kestrel: stage 11 of 14, the oath: ",
             "[General] Battle: a foe plays command 983 through",
             "kestrel: stage 12 of 14, the vow: ",
             "kestrel: stage 13 of 14, the chant: ",
             "[General] Event 'shrine_vigil_won' started",
             "[General] Event: the fixed battle was won",
             "[General] Message field.vigil.quiet: The keeper's lamp sinks to a calm glow.",
             "kestrel: stage 14 of 14, the vigil kept: ",
             "kestrel: playthrough: 14 of 14 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The stage facts: each rite on its holder, what it did while it held, and that undone as it ended.
    for (const std::string& fact : {
             std::string(
                 "Vigil Ward put condition 604 on the keeper \\(its look dimmed to half\\); Keep Watch put "
                 "condition 661 on (Ada|Brann|Cela|Dorn), who stood held for \\d+ frames, and its watch "
                 "took the ward off the keeper at once; the keeper dozed off \\(condition 8\\) and the "
                 "watch ended"),
             std::string(
                 "Vigil Oath put condition 610 on the keeper: its flame guttered \\(condition 4\\) and it "
                 "played Last Light \\(command 242\\) on itself once; the oath wore off"),
             std::string(
                 "Ember Vow put condition 611 on the keeper: its flame guttered \\(condition 4\\) and it "
                 "played Kept Ember \\(command 243\\) on itself once; the vow wore off"),
             std::string("Vigil Chant put condition 619 on the keeper: its controller took the repeating "
                         "behaviour, which found command 0 to repeat and handed the keeper's turn to its own "
                         "choosing \\(command 15\\); the chant wore off after \\d+ frames"),
         }) {
        EXPECT_TRUE(std::regex_search(printed, std::regex(fact))) << fact << "\n" << printed;
    }
    // The low-HP answers run through their task: no record short of the columns a task reads, nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "a foe plays command 242 "), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "a foe plays command 243 "), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_vigil' started"), 1u);
    EXPECT_EQ(printed.find("int column"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
