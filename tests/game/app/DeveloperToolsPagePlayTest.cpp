#include <gtest/gtest.h>

#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_tools_page.txt: the title's New Game, then the developer menu's chord and one page turn to its
// Tools page, whose rows the keys run: the counter's report and reset, the command list, the choice dialog
// and the log's question.
class DeveloperToolsPagePlayTest : public play_script::PlayFixture {
protected:
    int Run(bool developerTools) { return PlayScript("developer_tools_page.txt", developerTools); }
};

TEST_F(DeveloperToolsPagePlayTest, TheKeysRunTheToolsPageRows) {
    ASSERT_EQ(Run(true), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: developer menu: closed, page \"Tools\" (2 of 14)"), std::string::npos)
        << printed;
    // The report of no counted ids: its total and the two separators, in a log no battle filled. The
    // question still stands: clearing is the first button's and no key presses it, so the lines stay.
    EXPECT_NE(printed.find("battle log 3 lines"), std::string::npos) << printed;
    // One button per sample command that uses an ability; the dialog opens with its twenty choices a tab.
    EXPECT_NE(
        printed.find("kestrel: developer tools: command list 29 buttons; choice dialog shown, 20 and 20 "
                     "choices, tabs usable; question \"Clear the battle log?\""),
        std::string::npos)
        << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST_F(DeveloperToolsPagePlayTest, WithTheDeveloperSwitchOffTheSameKeysReachNoTools) {
    ASSERT_EQ(Run(false), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_EQ(printed.find("kestrel: developer"), std::string::npos) << printed;
}

}  // namespace
