#include <gtest/gtest.h>

#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_flag_page.txt: the title's New Game, six tiles left, then the developer menu's first flag page,
// where the keys turn on script flag FlagA0 10 and apply the bank; then up to Elder Maren and decide. Her
// talk reads that flag as her blessing given.
class FlagBankDebugPagePlayTest : public play_script::PlayFixture {
protected:
    int Run(bool developerTools) { return PlayScript("developer_flag_page.txt", developerTools); }
};

TEST_F(FlagBankDebugPagePlayTest, TheAppliedFlagIsWhatTheEldersTalkReads) {
    ASSERT_EQ(Run(true), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: developer menu: closed, page \"Flags A\" (7 of 14)"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("Event 'elder_talk' started"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Message story.elder.road:"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Message story.elder.greeting:"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST_F(FlagBankDebugPagePlayTest, WithTheDeveloperSwitchOffTheElderGreetsAndBlesses) {
    ASSERT_EQ(Run(false), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("Message story.elder.greeting:"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("kestrel: developer menu"), std::string::npos) << printed;
}

}  // namespace
