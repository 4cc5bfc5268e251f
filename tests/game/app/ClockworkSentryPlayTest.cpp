// The clockwork sentry on the Lantern Shrine's first floor (`clockwork_sentry.txt`, `stages
// clockwork-sentry`): the sentry's event starts formation 1000, whose first turn winds its mainspring (Wind
// Up: condition 609, a count of 60 to 70 over it that steps down in battle time); the count runs out, the
// sentry, holding no guard item, is knocked out with its HP left, and the battle won brings the return
// event's line.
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

TEST(ClockworkSentryPlayTest, TheWindingCountsDownAndKnocksTheSentryOut) {
    testing_support::TempFolder temp{"kestrel-clockwork-sentry"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("clockwork_sentry.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 8 of 12, the shrine: ",
             "[General] Event 'shrine_sentry' started",
             "[General] Message field.sentry.wakes: Something ticks in the shadows.",
             "[General] Event: a fixed battle with formation 1000 starts at tile (7, 11)",
             "kestrel: stage 9 of 12, the Clockwork Sentry: ",
             "[General] Battle: a foe plays command 1000 through",
             "[General] Battle: the countdown of condition 609 over a foe shows ",
             "kestrel: stage 10 of 12, the sentry wound up: ",
             "[General] Battle: a foe plays command 1001 through",
             "[General] Battle: the countdown of condition 609 over a foe shows 1\n",
             "[General] Battle: the countdown of condition 609 over a foe shows 0\n",
             "[General] Battle: the countdown of condition 609 over a foe runs out",
             "kestrel: stage 11 of 12, the sentry run down: ",
             "[General] Event 'shrine_sentry_won' started",
             "[General] Event: the fixed battle was won",
             "[General] Message field.sentry.stopped: The sentry's mainspring has run down.",
             "kestrel: stage 12 of 12, the sentry silent: ",
             "kestrel: playthrough: 12 of 12 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The count starts within its range, steps down one at a time, and its end knocks the sentry out with the
    // HP the party's blows left it (its plating keeps them from felling it first).
    const std::regex wound(R"(its count shown from (6\d|70) down to (\d+))");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(printed, match, wound)) << printed;
    EXPECT_EQ(std::stoi(match[2].str()), std::stoi(match[1].str()) - 1);
    const std::size_t steps =
        play_script::CountOf(printed, "the countdown of condition 609 over a foe shows ");
    EXPECT_EQ(steps, static_cast<std::size_t>(std::stoi(match[1].str())) + 1) << printed;
    EXPECT_TRUE(std::regex_search(
        printed,
        std::regex(R"(the count from (6\d|70) ran out: Clockwork Sentry knocked out \(condition 5\) )"
                   R"(with [1-9]\d*/9999 HP, its winding's effect set is handed over)")))
        << printed;
    EXPECT_EQ(play_script::CountOf(printed, "runs out"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "a foe plays command 1000 "), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
