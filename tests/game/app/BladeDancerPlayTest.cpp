// The blade dancer in Emberford's square (`blade_dancer.txt`, `stages blade-dancer`): her event starts
// formation 1740, her Count In and Quickstep set and raise her beat counter (named effects on the foe's own
// script values), her Fan Whirl strikes every member for its level times 80 shared among the targets, her
// Improvise borrows a Flourish from her own repertoire that strikes a member, her Final Bow deals her a
// thousand points, and the battle won brings the return event's line.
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

TEST(BladeDancerPlayTest, HerFiguresCountTheBeatStrikeThePartyByLevelAndBowHerOut) {
    testing_support::TempFolder temp{"kestrel-blade-dancer"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("blade_dancer.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 5 of 12, the blade dancer: ",
             "[General] Event 'emberford_dancer' started",
             "[General] Event: a fixed battle with formation 1740 starts at tile (10, 12)",
             "kestrel: stage 6 of 12, the dance: ",
             "[General] Battle: a foe plays command 1740 through",
             "kestrel: stage 7 of 12, the count-in: frame ",
             "set the beat counter (script value 5) to 1",
             "[General] Battle: a foe plays command 1741 through",
             "kestrel: stage 8 of 12, the quickstep: frame ",
             "raised the beat counter 1 -> 3",
             "[General] Battle: a foe plays command 1742 through",
             "kestrel: stage 9 of 12, the fan whirl: ",
             "[General] Battle: a foe plays command 1744 through",
             "[General] Battle: a foe plays command 1745 through",
             "kestrel: stage 10 of 12, the improvisation: ",
             "borrowed a Flourish (command 1745) from her repertoire: ",
             "[General] Battle: a foe plays command 1743 through",
             "[General] Battle: the number popup shows 1000 over Blade Dancer",
             "kestrel: stage 11 of 12, the final bow: ",
             "Blade Dancer at 0/700 HP",
             "[General] Event 'emberford_dancer_won' started",
             "[General] Event: the fixed battle was won",
             "[General] Message field.dancer.bowed: The blade dancer rises from her bow",
             "kestrel: stage 12 of 12, the dancer's thanks: ",
             "kestrel: playthrough: 12 of 12 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The whirl: one popup over each of the four members, every one the share of a level-1 member (1 x 80 /
    // 4).
    // The lines are read one at a time: a pattern spanning the whole output recurses once per line and can
    // overflow the stack.
    std::istringstream lines(printed.substr(printed.find("plays command 1742 through ")));
    std::string line;
    while (std::getline(lines, line) && line.find("popup shows 20 over Ada at ") == std::string::npos) {
    }
    ASSERT_NE(line.find("popup shows 20 over Ada at "), std::string::npos) << printed;
    for (const std::string member : {"Brann", "Cela", "Dorn"}) {
        ASSERT_TRUE(std::getline(lines, line)) << printed;
        EXPECT_NE(line.find("popup shows 20 over " + member + " at "), std::string::npos) << line;
    }
    EXPECT_NE(printed.find("Fan Whirl (command 1742) struck each member for level x 80 / 4: Ada (level 1) "),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
