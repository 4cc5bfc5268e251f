// The Shrine Tumbler on the Lantern Shrine's first floor (`shrine_tumbler.txt`, `stages shrine-tumbler`): the
// tumbler's event starts formation 1780, his Leeching Flip (command kind 7, whose effect set is a hit and an
// HP drain) strikes a member and gives him back what it took, and the battle won brings the return event's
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

TEST(TumblerPlayTest, TheTumblersLeechingFlipStrikesAMemberAndTheShowIsWon) {
    testing_support::TempFolder temp{"kestrel-shrine-tumbler"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("shrine_tumbler.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 8 of 11, the shrine: ",
             "[General] Event 'shrine_tumbler' started",
             "[General] Event: a fixed battle with formation 1780 starts at tile (7, 10)",
             "kestrel: stage 9 of 11, the Shrine Tumbler: ",
             "[General] Battle: a foe plays command 1781 through EffectSequenceTask",
             "kestrel: stage 10 of 11, the leeching flip: ",
             "[General] Event 'shrine_tumbler_won' started",
             "[General] Event: the fixed battle was won",
             "[General] Message field.tumbler.bows: The tumbler lands a last somersault",
             "kestrel: stage 11 of 11, the tumbler's bow: ",
             "kestrel: playthrough: 11 of 11 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The drain: the member's popup and, on the next line, the tumbler's healing popup of the same amount,
    // and his HP raised. The lines are matched one at a time: a pattern spanning the whole output recurses
    // once per line and can overflow the stack.
    std::istringstream lines(printed.substr(printed.find("plays command 1781 through EffectSequenceTask")));
    const std::regex memberPopup(R"(popup shows (\d+) over (Ada|Brann|Cela|Dorn) at )");
    const std::regex healingPopup(R"(popup shows (\d+) \(healing\) over Shrine Tumbler)");
    std::string line;
    std::smatch struck;
    while (std::getline(lines, line) && !std::regex_search(line, struck, memberPopup)) {
    }
    ASSERT_FALSE(struck.empty()) << "no member's popup after the Leeching Flip\n" << printed;
    const std::string taken = struck[1].str();
    std::smatch healed;
    ASSERT_TRUE(std::getline(lines, line) && std::regex_search(line, healed, healingPopup)) << printed;
    EXPECT_EQ(taken, healed[1].str());
    EXPECT_TRUE(std::regex_search(
        printed,
        std::regex(R"(the Leeching Flip \(command 1781\) drained HP for Shrine Tumbler: (\d+) -> )")))
        << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
