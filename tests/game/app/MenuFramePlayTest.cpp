// The pointer-driven menu frame's remaining paths, each on its play: the cursor memory turned on in the
// options brings the menu back on the page it showed last, and the item page's Arrange sorts by name, count
// and kind (`mframe_memory.txt`, `stages mframe-memory`), and
// Emberford's almanac opens the save dialog asking first, whose questions lead through the slot list and out
// without a save (`mframe_almanac.txt`, `stages mframe-almanac`).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(MenuFramePlayTest, TheCursorMemoryBringsTheMenuBackOnThePageItShowedLastAndArrangeSortsTheUseList) {
    testing_support::TempFolder temp{"kestrel-mframe-memory"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("mframe_memory.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "[General] Menu: opened (1)",
        "kestrel: stage 5 of 15, the options page: ",
        "the options page in tab mode, page 1 shown; the cursor memory off",
        "kestrel: stage 6 of 15, the first tab's page: ",
        "kestrel: stage 7 of 15, the cursor memory on: ",
        "[General] Menu: closed",
        "kestrel: stage 8 of 15, the menu closed: ",
        "[General] Menu: opened (1)",
        // Without the memory the menu opens on its default page, the equipment (page 3).
        "kestrel: stage 9 of 15, the page remembered: ",
        "the menu opened on page 7, the page it showed last: the options in tab mode on tab 1",
        // Each order changes the rows and leaves them in that order.
        "kestrel: stage 10 of 15, the use list: ",
        "the use list: Herb Tonic (kind 1) x5, Copper Ring (kind 2) x1, Bronze Sword (kind 2) x1",
        "kestrel: stage 11 of 15, sorted by name: ",
        "sorted by name: Bronze Sword (kind 2) x1, Copper Ring (kind 2) x1, Herb Tonic (kind 1) x5",
        "kestrel: stage 12 of 15, sorted by count: ",
        "sorted by count: Herb Tonic (kind 1) x5, Copper Ring (kind 2) x1, Bronze Sword (kind 2) x1",
        "kestrel: stage 13 of 15, sorted by name again: ",
        "kestrel: stage 14 of 15, sorted by kind: ",
        "sorted by kind: Herb Tonic (kind 1) x5, Copper Ring (kind 2) x1, Bronze Sword (kind 2) x1",
        "[General] Menu: closed",
        "kestrel: stage 15 of 15, the menu closed again: ",
        "the menu is closed, the cursor memory on",
        "kestrel: playthrough: 15 of 15 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_EQ(play_script::CountOf(printed, "Menu: opened"), 2u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

TEST(MenuFramePlayTest, TheAlmanacAsksFirstAndItsQuestionsLeadThroughTheSlotListAndOutUnsaved) {
    testing_support::TempFolder temp{"kestrel-mframe-almanac"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("mframe_almanac.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 16, the almanac: frame ",
        "map 1 (emberford) at tile (10, 2) facing 1",
        "[General] Event 'emberford_almanac' started",
        "[General] Message field.almanac.open: The town almanac lies open on its lectern",
        "kestrel: stage 6 of 16, the save question: ",
        "the dialog asks \"Your journey can be recorded here. / Save the game?\"",
        // No: the go-on question, before any slot list; its No asks to save again.
        "kestrel: stage 7 of 16, the go-on question: ",
        "No: the dialog asks \"Leave without saving?\" before any slot list",
        "kestrel: stage 8 of 16, the save question again: ",
        "the dialog asks \"Your journey can be recorded here. / Save the game?\"",
        // Yes: the slot list; its back button asks about leaving unsaved, and No keeps the list.
        "kestrel: stage 9 of 16, the slot list: ",
        "the slot list: 20 rows; saved in it yet: no",
        "kestrel: stage 10 of 16, the unsaved question: ",
        "the dialog asks \"Leave without saving?\" over the slot list, nothing saved",
        "kestrel: stage 11 of 16, the slot list again: ",
        "the slot list: 20 rows; saved in it yet: no",
        "kestrel: stage 12 of 16, the unsaved question again: ",
        // Yes leaves the dialog: the event goes on to its closing line.
        "[General] Message field.almanac.closed: ",
        "kestrel: stage 13 of 16, the almanac closed: ",
        "the dialog is left, nothing saved: \"You close the almanac's heavy cover.\"",
        "[General] Event 'emberford_almanac' ended",
        // Opened again: No, then the go-on question's Yes leave at once.
        "[General] Event 'emberford_almanac' started",
        "kestrel: stage 14 of 16, the save question once more: ",
        "the dialog asks \"Your journey can be recorded here. / Save the game?\"",
        "kestrel: stage 15 of 16, the go-on question once more: ",
        "kestrel: stage 16 of 16, the almanac left: ",
        "the dialog is left, nothing saved: \"You close the almanac's heavy cover.\"",
        "kestrel: playthrough: 16 of 16 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Nothing was written: no slot saved by the dialog, and the almanac's line shown once a visit.
    EXPECT_EQ(play_script::CountOf(printed, "Message field.almanac.open"), 2u);
    EXPECT_EQ(printed.find("] Save: slot"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
