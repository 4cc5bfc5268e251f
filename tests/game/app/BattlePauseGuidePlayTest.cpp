// The playthrough's road battle with the battle menu hidden for a while (`battle_pause_guide.txt`): the pause
// key shows the guide strip over the battle with the list of its pause page (the sample's rules name none, so
// none of its seven items is filled), a second press hides it, and the battle is still won.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(BattlePauseGuidePlayTest, ThePauseKeyShowsTheGuideStripAndTheBattleGoesOnToItsEnd) {
    testing_support::TempFolder temp{"kestrel-battle-pause-guide"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("battle_pause_guide.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line :
         {"MenuWindowHost: set up with the window controller BattleMenuRoot and both guide panels",
          "[General] Battle guide strip: page 0 shown, 0 of 7 items filled",
          "kestrel: stage 7 of 12, battle: ", "a battle won (battles won: 1"}) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    EXPECT_EQ(printed.find("Battle guide strip:", printed.find("Battle guide strip:") + 1), std::string::npos)
        << "the strip shows once: the second press hides it\n"
        << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
