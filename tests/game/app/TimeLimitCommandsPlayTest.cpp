#include <gtest/gtest.h>

#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_time_limit.txt: the title's New Game, then the developer menu's Overlay page three times: its
// start command at frame 1090, its pause at 1250 and its start again at 1410, and the field counts until
// frame 1700.
class TimeLimitCommandsPlayTest : public play_script::PlayFixture {
protected:
    int Run(bool developerTools) { return PlayScript("developer_time_limit.txt", developerTools); }
};

TEST_F(TimeLimitCommandsPlayTest, TheSecondStartResumesThePausedCountdownWithTheTimeItHadLeft) {
    ASSERT_EQ(Run(true), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    // Counted 160 frames before the pause and 290 after the resume, at 60 frames a second: 7.5 s. Without
    // the pause 10.2 s would have gone, and a start that replaced the countdown would have left 175.2 s.
    EXPECT_NE(printed.find("kestrel: time limit: 172.5 s left, running"), std::string::npos) << printed;
    EXPECT_NE(printed.find("kestrel: developer menu: closed, page \"Overlay\" (1 of 14)"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST_F(TimeLimitCommandsPlayTest, WithTheDeveloperSwitchOffNoCountdownStarts) {
    ASSERT_EQ(Run(false), HostRun::kSucceeded) << out.str() << err.str();
    EXPECT_EQ(out.str().find("kestrel: time limit"), std::string::npos) << out.str();
}

}  // namespace
