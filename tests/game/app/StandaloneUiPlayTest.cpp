#include <gtest/gtest.h>

#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_standalone_ui.txt: the standalone UI start's scene in place of the game. Its entry loads the
// registry table, the named UI assets, master data, the message tables and the fonts, clears the user data
// and opens the first UI screen, which it does before its start is done.
class StandaloneUiPlayTest : public play_script::PlayFixture {};

TEST_F(StandaloneUiPlayTest, TheReducedStartLoadsWhatScreensNeedAndOpensTheFirstScreen) {
    ASSERT_EQ(PlayScript("developer_standalone_ui.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: standalone UI start: up after "), std::string::npos) << printed;
    EXPECT_NE(printed.find("registry store installed"), std::string::npos) << printed;
    EXPECT_NE(printed.find("message tables loaded, first screen open (start state 0 then), 0 characters"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions; standalone UI start up"), std::string::npos) << printed;
}

TEST_F(StandaloneUiPlayTest, WithoutTheDeveloperSwitchTheStartIsRefused) {
    EXPECT_EQ(PlayScript("developer_standalone_ui.txt", false), HostRun::kBadInput);
    EXPECT_EQ(out.str().find("standalone UI start: up"), std::string::npos) << out.str();
}

}  // namespace
