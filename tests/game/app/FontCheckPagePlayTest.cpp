#include <gtest/gtest.h>

#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_font_page.txt: the title's New Game, then the developer menu's chord and six page turns to its
// Fonts page, whose keys take the first language and run a check of the empty text.
class FontCheckPagePlayTest : public play_script::PlayFixture {
protected:
    int Run(bool developerTools) { return PlayScript("developer_font_page.txt", developerTools); }
};

TEST_F(FontCheckPagePlayTest, TheKeysChangeTheLanguageAndCopyTheTableOfAnEmptyText) {
    ASSERT_EQ(Run(true), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: developer menu: closed, page \"Fonts\" (11 of 14)"), std::string::npos)
        << printed;
    // The language chosen is the game's now; the fonts were loaded for it before the check.
    EXPECT_NE(printed.find("kestrel: font page: \"Language: Japanese/Font: kestrel-a/Copied to the "
                           "clipboard\", language 1, clipboard 3 lines"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST_F(FontCheckPagePlayTest, WithTheDeveloperSwitchOffTheSameKeysReachNoPage) {
    ASSERT_EQ(Run(false), HostRun::kSucceeded) << out.str() << err.str();
    EXPECT_EQ(out.str().find("kestrel: font page"), std::string::npos) << out.str();
}

}  // namespace
