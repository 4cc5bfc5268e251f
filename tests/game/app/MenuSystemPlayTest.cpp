// The menu system's settings played by the host alone. `menusys_options.txt` (`stages menusys-options`): the
// field menu's options page turns the cursor memory on, the music and the ambience down, the effects and the
// display level up; each row's step moves its sound categories' volume (or the screen's level) at once and is
// kept in the user record, and the page opened again finds the menu's and the page's cursors where they were
// left. `menusys_load.txt` (`stages
// menusys-load`, after `title_new_game.txt`): the grouped title's load panel lists the saved slot, its
// question declined and the panel closed on the top group, then the slot loaded onto the field where it was
// saved. `menusys_cloud_slots.txt` (after `cloud_save_slot3.txt`): the upload compare screen's slot window
// lists the local slots and closes, its question declined sends nothing, and its back button leaves the
// screen. `menusys_viewer.txt` (`stages menusys-viewer`): the grouped title's text viewer lists the credits'
// lines and closes on the Other group; the Scenes group's Back shows the top group.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(MenuSystemPlayTest,
     TheOptionsPageSetsTheVolumesTheDisplayLevelAndTheCursorMemoryAndReopensWhereItWasLeft) {
    testing_support::TempFolder temp{"kestrel-menusys-options"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("menusys_options.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (
        const char* line : {
            "[General] Menu: page 7 shown",
            "kestrel: stage 5 of 12, the options page: ",
            "the options page shows 14 rows, the cursor on row 0 (option 21 \"Return to Title\"); memory "
            "off; "
            "music 100 (1.00), ambience 5 (0.50), effects 5 (0.50 0.50 0.50); display level 50 (50)",
            "[General] Options: row 4 set to value 1",
            "kestrel: stage 6 of 12, the cursor memory on: ",
            "the cursor on row 8 (option 4 \"Cursor Memory\"), its value \"On\"; memory on; music 100 (1.00)",
            "kestrel: stage 7 of 12, the music quieter: ",
            "the cursor on row 9 (option 9 \"Music Volume\"); memory on; music 95 (0.95), ambience 5 (0.50)",
            "kestrel: stage 8 of 12, the ambience quieter: ",
            "the cursor on row 10 (option 10 \"Ambience Volume\"); memory on; music 95 (0.95), ambience 3 "
            "(0.30), effects 5 (0.50 0.50 0.50)",
            "kestrel: stage 9 of 12, the effects louder: ",
            "the cursor on row 11 (option 11 \"Effect Volume\"); memory on; music 95 (0.95), ambience 3 "
            "(0.30), "
            "effects 7 (0.70 0.70 0.70); display level 50 (50)",
            "kestrel: stage 10 of 12, the screen brighter: ",
            "the cursor on row 12 (option 8 \"Display Level\"); the display level 55 (the screen's level 55, "
            "factor 1.15)",
            // Cancel leaves the page for the command list, whose cursor stayed on Options.
            "[General] Menu: the command list",
            "[General] Menu: page 7 shown",
            "kestrel: stage 11 of 12, the page as it was left: ",
            "the options page again, the cursor still on row 12 (option 8 \"Display Level\")",
            "[General] Menu: closed",
            "kestrel: stage 12 of 12, the menu closed: ",
            "the menu is closed, the settings kept; memory on; music 95 (0.95), ambience 3 (0.30), effects 7 "
            "(0.70 0.70 0.70); display level 55 (55)",
            "kestrel: playthrough: 12 of 12 stages reached",
        }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The page opened twice from one menu; only the cursor memory's choice row logged a change.
    EXPECT_EQ(play_script::CountOf(printed, "Menu: page 7 shown"), 2u);
    EXPECT_EQ(play_script::CountOf(printed, "[General] Options: row "), 1u);
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST(MenuSystemPlayTest, TheGroupedTitlesLoadPanelAsksDeclinesClosesAndLoadsTheSavedSlot) {
    testing_support::TempFolder temp{"kestrel-menusys-load"};
    const std::filesystem::path saves = temp.Path() / "saves";
    std::ostringstream first;
    std::ostringstream firstErr;
    ASSERT_EQ(play_script::Play("title_new_game.txt", saves, first, firstErr), game::HostRun::kSucceeded)
        << first.str() << firstErr.str();
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("menusys_load.txt", saves, out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 2 of 9, the top group: ",
        "[General] Grouped title menu: the load panel is open",
        "kestrel: stage 3 of 9, the load panel: ",
        "the load panel lists 20 rows (saved: slot 1), no question open",
        "kestrel: stage 4 of 9, the load question: ",
        "the question \"Load this save?\" is open over slot 1",
        "kestrel: stage 5 of 9, the slots again: ",
        "the question closed, the slots listed again (saved: slot 1)",
        "[General] Grouped title menu: the top group is shown",
        "kestrel: stage 6 of 9, the panel closed: ",
        "[General] Grouped title menu: the load panel is open",
        "kestrel: stage 7 of 9, the question again: ",
        "kestrel: stage 8 of 9, the slot loading: frame ",
        "the load panel loads slot 1",
        "[General] Load: slot 1 loaded; map 1 requested",
        "[General] Field: entered map 1 (emberford) at tile (12, 14) facing 4",
        "kestrel: stage 9 of 9, the loaded game: ",
        "slot 1 loaded: map 1 (emberford) at tile (12, 14) facing 4; party: Ada 120/120 HP",
        "kestrel: playthrough: 9 of 9 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // One load, from the second question only.
    EXPECT_EQ(play_script::CountOf(printed, "Load: slot 1 loaded"), 1u);
    EXPECT_EQ(printed.find("did not load"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST(MenuSystemPlayTest, TheUploadScreensSlotWindowListsTheLocalSlotsAndTheScreenGoesBackWithNothingSent) {
    testing_support::TempFolder temp{"kestrel-menusys-cloud"};
    const std::filesystem::path saves = temp.Path() / "saves";
    std::filesystem::create_directories(saves);
    std::ostringstream first;
    std::ostringstream firstErr;
    ASSERT_EQ(play_script::Play("cloud_save_slot3.txt", saves, first, firstErr), game::HostRun::kSucceeded)
        << first.str() << firstErr.str();
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("menusys_cloud_slots.txt", saves, out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: cloud sync: shown: no compare screen",
        "kestrel: cloud sync: shown: the upload screen\n",
        "kestrel: cloud sync: shown: the upload screen, its local slot window listing 22 slots, saved "
        "\"File3\"\n",
        // The window's close leaves the screen under it open.
        "kestrel: cloud sync: shown: the upload screen\n",
        "kestrel: cloud sync: popup \"Upload the save files to cloud storage?/Make sure you have saved "
        "first.\"",
        "kestrel: cloud sync: popup closed",
        "kestrel: cloud sync: shown: no compare screen",
        "kestrel: cloud sync: entered 1 time(s); local saves slot 3",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The question's No sent nothing: no upload started and the storage is as empty as it was.
    EXPECT_EQ(printed.find("The upload is complete."), std::string::npos) << printed;
    EXPECT_EQ(printed.find("starting the transfer"), std::string::npos) << printed;
    EXPECT_TRUE(!std::filesystem::exists(saves / "cloud") || std::filesystem::is_empty(saves / "cloud"))
        << printed;
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST(MenuSystemPlayTest,
     TheGroupedTitlesTextViewerListsTheCreditsAndClosesOnTheOtherGroupThenTheScenesGroupGoesBack) {
    testing_support::TempFolder temp{"kestrel-menusys-viewer"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("menusys_viewer.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 2 of 8, the top group: ",
        "[General] Grouped title menu: the third group (other) is shown",
        "kestrel: stage 3 of 8, the Other group: ",
        "[General] Grouped title menu: the text viewer is open",
        "kestrel: stage 4 of 8, the text viewer: ",
        "the viewer \"Credits\" shows 5 lines, its first rows \"The Lantern Road\", \"A small game of "
        "four "
        "friends\", \"\"",
        "kestrel: stage 5 of 8, the viewer closed: ",
        "[General] Grouped title menu: the top group is shown",
        "kestrel: stage 6 of 8, the top group again: ",
        "[General] Grouped title menu: the second group (scenes) is shown",
        "kestrel: stage 7 of 8, the Scenes group: ",
        "[General] Grouped title menu: the top group is shown",
        "kestrel: stage 8 of 8, the top group once more: ",
        "kestrel: playthrough: 8 of 8 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_EQ(play_script::CountOf(printed, "the text viewer is open"), 1u);
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
