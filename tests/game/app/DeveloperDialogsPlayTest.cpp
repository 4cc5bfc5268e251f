#include <gtest/gtest.h>

#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// The developer dialogs the sample's debug prefab places where the pointer reaches them: the menu header's
// arrows and close button, the choice dialog's tabs and choice buttons, the character editor's fields and
// buttons.
class DeveloperDialogsPlayTest : public play_script::PlayFixture {};

// developer_devui_choice.txt: the Overlay page's read-out toggles and frame rate by the keys, then the
// header's arrows and the choice dialog by the mouse.
TEST_F(DeveloperDialogsPlayTest, TheChoiceDialogsTabsAndButtonsTakeThePointersPicks) {
    ASSERT_EQ(PlayScript("developer_devui_choice.txt", true), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    // The toggles hid all three read-outs (the time limit after being shown again); the drop-down took 30
    // and the cycle row turned it into 20.
    EXPECT_NE(printed.find("kestrel: developer overlay: frame rate hidden, memory hidden, time limit hidden"),
              std::string::npos)
        << printed;
    // The Next arrow reached the Tools page, the Previous arrow came back and the close button closed the
    // menu.
    EXPECT_NE(
        printed.find("kestrel: developer menu: closed, page \"Overlay\" (1 of 14), target frame rate 20"),
        std::string::npos)
        << printed;
    // None, then the first list's seventeenth (the second "Poison"), then the second list's fifth: the last
    // pick stands, its list of twenty put away, and the tabs are locked again until the row reopens them.
    EXPECT_NE(printed.find("choice dialog shown, 20 and 20 choices, tabs locked; question none; choice list "
                           "hidden with 20 buttons, not cancelled, pick 5 \"> Wisp\""),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

// developer_devui_editor.txt: the character editor's name, level and reload by the mouse and a job row by the
// keys, the four-way list stepped three ways, and the inventory page's weapon removal answered no, then yes.
TEST_F(DeveloperDialogsPlayTest, TheEditorRenamesAndEditsACharacterAndTheInventoryPageRemovesWeapons) {
    ASSERT_EQ(PlayScript("developer_devui_editor.txt", true), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    // The rename reached the user data and the party; the pointer's level 2 set both learn entries; the job
    // row's 3 points went into her first job's counter.
    EXPECT_NE(printed.find("editor closed on \"Adaline\" (1 of 4), 23 rows (0 values, 2 learn entries, 17 "
                           "kinds, 4 jobs), focus 4, level \"2\"; stored \"Adaline\": learn entry values 10 "
                           "10 (levels 2 2), job counters 3 0 0 0"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("party: Adaline 120/120 HP"), std::string::npos) << printed;
    // Each of Up, Left and Down steps the list on one code: from the first to the fourth.
    EXPECT_NE(printed.find("four-way list on \"Code 1024\", result \"Code 1024: Commands A: kind 0, index 0; "
                           "Commands B: kind 4, index 0\""),
              std::string::npos)
        << printed;
    // The weapons left the bag; the sword in Adaline's hand stays, as the page's one error says.
    EXPECT_NE(printed.find("; items: Herb Tonic x5; money 200"), std::string::npos) << printed;
    EXPECT_NE((printed + err.str()).find("Inventory page: no empty item fits slot 1 of character 1"),
              std::string::npos)
        << printed << err.str();
    EXPECT_NE(printed.find(" 1 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
