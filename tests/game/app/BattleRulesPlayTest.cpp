// The battle's rules in the Dusk Moths' dell (`battle_rules.txt`, `stages battle-rules`): the battle's first
// command menu orders a Herb Tonic, which the order sets aside from the battle's stock; the moth dust holds
// the member asleep before the tonic's turn, the action waiting its turn is cancelled (its line in the log),
// the tonic is back in the stock and never drunk, and the bag after the battle won holds every tonic.
#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(BattleRulesPlayTest, TheTonicOfAMemberPutToSleepIsCancelledInTheLineAndGoesBackToTheStock) {
    testing_support::TempFolder temp{"kestrel-battle-rules"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("battle_rules.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;

    // The member whose menu opened first is the one who orders the tonic, dozes off and loses the turn.
    std::smatch match;
    ASSERT_TRUE(std::regex_search(
        printed, match, std::regex(R"(the battle's first command menu opens for (Ada|Brann|Cela|Dorn))")))
        << printed;
    const std::string member = match[1].str();
    std::size_t at = 0;
    const std::vector<std::string> lines = {
        std::string("kestrel: stage 6 of 10, the Dusk Moths: "),
        std::string("Herb Tonic x5 in the battle's stock"),
        std::string("kestrel: stage 7 of 10, the tonic member's menu: "),
        "[General] Battle: " + member + " orders command 10 on 1 target",
        "kestrel: stage 8 of 10, the tonic ordered: ",
        "Herb Tonic x4 left in the battle's stock while it waits",
        "[General] Battle: the queued action of " + member + " (command 10) is cancelled",
        "[General] Battle: " + member + " is held asleep (condition 8)",
        std::string("kestrel: stage 9 of 10, the tonic dropped: "),
        std::string("the tonic back in the battle's stock (Herb Tonic x5)"),
        std::string("[General] Message field.moth.settled: "),
        std::string("kestrel: stage 10 of 10, the dell quiet: "),
        std::string("Herb Tonic x5 in the bag"),
        std::string("kestrel: playthrough: 10 of 10 stages reached"),
    };
    for (const std::string& line : lines) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The tonic's action never runs: no command 10 played by the member, and nothing threw.
    EXPECT_EQ(printed.find("Battle: " + member + " plays command 10 "), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
