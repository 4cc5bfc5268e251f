#include <gtest/gtest.h>

#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_debug_page.txt: the title's New Game, then the developer menu's chord and three page turns to its
// Debug page, where the keys edit Cela in the character editor, decode the four-way list's second code and
// answer the reset question no, then yes.
class DebugPagePlayTest : public play_script::PlayFixture {
protected:
    int Run(bool developerTools) { return PlayScript("developer_debug_page.txt", developerTools); }
};

TEST_F(DebugPagePlayTest, TheKeysEditACharacterDecodeACodeAndResetTheSlotsOnlyWhenAnsweredYes) {
    ASSERT_EQ(Run(true), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: developer menu: closed, page \"Debug\" (4 of 14)"), std::string::npos)
        << printed;
    // Cela's rows: her two learn entries, the seventeen parameter kinds and the four jobs' progress. The
    // level set both entries to level 2 (10 points on the main curve) and the row then raised the first to
    // 11; the level also gave her magic command (13) its list of both entries, which she had none of. The
    // user data holds all of it.
    EXPECT_NE(printed.find(
                  "kestrel: debug page: entry \"Reset save slots\" (3 of 3); editor closed on "
                  "\"Cela\" (3 of 4), 23 rows (0 values, 2 learn entries, 17 kinds, 4 jobs), focus 2, "
                  "level \"2\"; stored \"Cela\": learn entry values 11 10 (levels 2 2), job counters 0 0 0 "
                  "0, command lists 13:2; "),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("four-way list on \"Code 513\", result \"Code 513: Commands A: kind 2, index 1; "
                           "Commands B: kind 6, index 1\"; "),
              std::string::npos)
        << printed;
    // The answer no reset nothing (and opened no second question by itself); yes reset once.
    EXPECT_NE(printed.find("; 1 save slot resets, question none"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST_F(DebugPagePlayTest, WithTheDeveloperSwitchOffTheSameKeysReachNoDebugPage) {
    ASSERT_EQ(Run(false), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_EQ(printed.find("kestrel: developer"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("kestrel: debug page"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("reset every save slot"), std::string::npos) << printed;
}

}  // namespace
