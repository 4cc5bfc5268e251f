#include <gtest/gtest.h>

#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_editor_level.txt: the title's New Game, the developer menu's Debug page, whose character editor
// sets Ada's learn entries to level 3 through its level input; the save demo then saves the party and loads
// it back.
class EditorLevelPlayTest : public play_script::PlayFixture {};

TEST_F(EditorLevelPlayTest, TheLevelSetInTheEditorIsStoredAndComesBackFromTheSave) {
    ASSERT_EQ(PlayScript("developer_editor_level.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    // Level 3 is 44 points on the sample's main curve; both entries read back as level 3.
    EXPECT_NE(printed.find("editor closed on \"Ada\" (1 of 4)"), std::string::npos) << printed;
    EXPECT_NE(printed.find("level \"3\"; stored \"Ada\": learn entry values 44 44 (levels 3 3)"),
              std::string::npos)
        << printed;
    // The save demo compares every character it loads back with the one it saved.
    EXPECT_NE(printed.find("kestrel: save demo: loaded slot 1 back: "), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
