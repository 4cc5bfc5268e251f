// The side fight in the Lantern Shrine's corner alcove (`ember_idol.txt`, `stages ember-idol`): the
// alcove's event starts formation 340; the Ember Idol's Lamp Trance (condition 410) hands a member's turns to
// random attacks, the member orders one without its command menu, the trance wears off after its ten seconds
// and the member orders from its menu again; the battle won brings the return event's line.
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

TEST(EmberIdolPlayTest, TheIdolsTranceHandsAMembersTurnsToRandomAttacksUntilItWearsOff) {
    testing_support::TempFolder temp{"kestrel-ember-idol"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("ember_idol.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 8 of 13, the shrine: ",
             "[General] Event 'shrine_idol' started",
             "[General] Message field.idol.wakes: In a corner alcove an ember idol smoulders.",
             "[General] Event: a fixed battle with formation 340 starts at tile (10, 11)",
             "kestrel: stage 9 of 13, the Ember Idol: ",
             // Lamp Trance on a member: its turns are the random attacks'.
             "[General] Battle: a foe plays command 342 through AttackTask",
             "kestrel: stage 10 of 13, entranced: ",
             "kestrel: stage 11 of 13, its own orders: ",
             "kestrel: stage 12 of 13, the trance over: ",
             "[General] Event 'shrine_idol_won' started",
             "[General] Event: the fixed battle was won",
             "[General] Message field.idol.cooled: The idol's embers have gone cold.",
             "kestrel: stage 13 of 13, the alcove dark: ",
             "kestrel: playthrough: 13 of 13 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The stage facts: the member entranced and handed to random attacks, its own order with no menu, the
    // trance gone and the member's own order from its menu after it (no damage figure is fixed).
    std::smatch match;
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(
            R"((Ada|Brann|Cela|Dorn) is Entranced \(condition 410\): its turns are handed to random attacks)")))
        << printed;
    const std::string member = match[1].str();
    EXPECT_NE(printed.find(member + " ordered an attack of its own, no command menu opened for it"),
              std::string::npos);
    EXPECT_NE(printed.find("the trance worn off " + member +
                           ": its own choosing back, it orders Attack (command 11) from its menu"),
              std::string::npos);
    // The idol's later turns spit cinders at the party (command 344, aimed at a member).
    EXPECT_TRUE(std::regex_search(
        printed,
        std::regex(R"(a foe plays command 344 through AttackTask\n\[General\] Battle: the number popup )"
                   R"(shows \d+ over (Ada|Brann|Cela|Dorn) at)")))
        << printed;
    // The trance lands once (the idol's first turn); the battle starts once.
    EXPECT_EQ(play_script::CountOf(printed, "a foe plays command 342 through"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_idol' started"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
