// The frost lanterns on the Lantern Shrine's first floor (`frost_lanterns.txt`, `stages frost-lanterns`): the
// lanterns' event starts formation 700 (the Frost Lantern), whose turns lay one cold working each on a
// member, every one seen landing, doing its work and wearing off: the rime's mark on the view (601), the
// stone look on the body (604), the status marker (607), the turns out of time under the time stop (506), the
// HP 0 with the knock-out held off until the snuff ends (608), the bind that links a member to the lantern
// and holds it busy (515), and the beacon that draws the lantern's chills (612); the battle won brings the
// return event's line.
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

TEST(FrostLanternsPlayTest, EachColdWorkingLandsWorksAndWearsOff) {
    testing_support::TempFolder temp{"kestrel-frost-lanterns"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("frost_lanterns.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 8 of 17, the shrine: ",
             "[General] Event 'shrine_frost' started",
             "[General] Message field.frost.wakes: A row of unlit lanterns stirs.",
             "[General] Event: a fixed battle with formation 700 starts at tile (4, 7)",
             "kestrel: stage 9 of 17, the Frost Lantern: ",
             "[General] Battle: a foe plays command 700 through",
             "kestrel: stage 10 of 17, the rime's mark: ",
             "kestrel: stage 11 of 17, the rime's coat: ",
             "kestrel: stage 12 of 17, the frost wisp: ",
             "kestrel: stage 13 of 17, the quickening: ",
             "kestrel: stage 14 of 17, the snuff: ",
             "kestrel: stage 15 of 17, the rime's bind: ",
             "kestrel: stage 16 of 17, the beacon: ",
             "[General] Event 'shrine_frost_won' started",
             "[General] Event: the fixed battle was won",
             "[General] Message field.frost.quiet: The cold light gutters out.",
             "kestrel: stage 17 of 17, the lanterns dark: ",
             "kestrel: playthrough: 17 of 17 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The stage facts: each working on its holder, what it did while it held, and that undone as it ended.
    const std::string member = "(Ada|Brann|Cela|Dorn)";
    for (
        const std::string& fact : {
            "Rime Mark put condition 601 on " + member +
                R"(: its view's mark showed "Rime-marked" for \d+ frames, and cleared as it wore off)",
            "Rime Coat put condition 604 on " + member +
                R"(: its body wore the stone look for \d+ frames, and its own look came back as it wore off)",
            "Frost Wisp put condition 607 on " + member +
                R"(: the status marker stood over it for \d+ frames, and went down as it wore off)",
            "Quickening put condition 506 on " + member +
                R"(: the time stop \(battle-wide effect 3\) held every other gauge while it ordered [2-9] basic )"
                R"(attacks \(command 1\) out of turn, no command menu opened for it, and time ran again)",
            "Snuff put condition 608 on " + member +
                R"(: its HP went from [1-9]\d*/\d+ to 0 at once and it stood at 0 HP, not knocked out, for \d+ )"
                R"(frames; it fell \(condition 5\) as the snuff wore off)",
            "Rime Bind put condition 515 on " + member +
                R"(: linked to the Frost Lantern, its link flag up and held busy \(no command menu\) for \d+ )"
                R"(frames; flag and hold gone as it wore off)",
            "Beacon Frost put condition 612 on " + member +
                R"(: the cover icon \(131\) showed in its icon row and the cover step drew the lantern's chills )"
                R"(onto it, all [2-9] of them \(command 706\))",
        }) {
        EXPECT_TRUE(std::regex_search(printed, std::regex(fact))) << fact << "\n" << printed;
    }
    // Each working is cast once; the battle starts once; no slot script stopped and nothing threw.
    for (const char* cast :
         {"a foe plays command 700 ", "a foe plays command 701 ", "a foe plays command 702 ",
          "a foe plays command 703 ", "a foe plays command 704 ", "a foe plays command 705 ",
          "a foe plays command 707 "})
        EXPECT_EQ(play_script::CountOf(printed, cast), 1u) << cast;
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_frost' started"), 1u);
    EXPECT_EQ(printed.find("the slot script of slot"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
