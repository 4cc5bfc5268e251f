// The menus' smaller paths by the mouse (`mpath_item_detail.txt`, `stages mpath-item-detail`): the member
// page's item use screen opened on its list, its detail toggle turning the first row's text from the Herb
// Tonic's name to its description and back, the menu closed with nothing used. The trial's entry prompt
// declined on keys (`mpath_trial_prompt.txt`). The healers' ledger on keys (`menu_paths_ledger.txt`): its
// leaf read from the use list teaches Ada Mend with the learning's message pinned, and its seal pressed
// through the target picker is used up without a target.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

std::string MenuPathsPlayPrinted(const char* scriptName, int& status) {
    testing_support::TempFolder temp{"kestrel-mpath"};
    std::ostringstream out;
    std::ostringstream err;
    status = play_script::Play(scriptName, temp.Path() / "saves", out, err);
    return out.str() + err.str();
}

TEST(MenuPathsPlayTest, TheDetailToggleTurnsTheRowsTextToItsDescriptionAndBack) {
    int status = 0;
    const std::string printed = MenuPathsPlayPrinted("mpath_item_detail.txt", status);
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 8, the item use screen: ",
        "the detail mode off, the first row's text \"Herb Tonic\", the toggle's arrow at rest",
        "kestrel: stage 6 of 8, the description shown: ",
        "the detail mode on, the first row's text \"Restores 50 HP to one ally.\", the toggle's arrow turned",
        "kestrel: stage 7 of 8, the name shown again: ",
        "the detail mode off, the first row's text \"Herb Tonic\", the toggle's arrow at rest",
        "[General] Menu: closed",
        "kestrel: stage 8 of 8, the menu closed: ",
        "items: Herb Tonic x5, Bronze Sword x1, Hunting Knife x1, Copper Ring x1",
        "kestrel: playthrough: 8 of 8 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder)) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

TEST(MenuPathsPlayTest, TheTrialPromptsQuestionDeclinedAndThePromptEndedStartNoBattle) {
    int status = 0;
    const std::string printed = MenuPathsPlayPrinted("mpath_trial_prompt.txt", status);
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 9, the trial stone: ",
        "map 2 (mistwood_road) at tile (3, 3) facing 1",
        "[General] Event 'mistwood_solo_trial' started",
        "kestrel: stage 6 of 9, the entry list: ",
        "the entry list of 1 entries, the cursor on entry 0 (Herb Tonic)",
        "kestrel: stage 7 of 9, the question: ",
        "the question about Herb Tonic open",
        "kestrel: stage 8 of 9, the question declined: ",
        "the question closed by No, the entry list of 1 entries, the cursor on entry 0 (Herb Tonic)",
        "[General] Event 'mistwood_solo_trial' ended",
        "kestrel: stage 9 of 9, the prompt ended: ",
        "the entry prompt closed with no member sent, the trial's event over; party: Ada 120/120 HP",
        "kestrel: playthrough: 9 of 9 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder)) << printed;
    // No member was sent: the trial's battle never started.
    EXPECT_EQ(printed.find("BattleModeAdapter: spawner"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

// The prompt's keys on a one-entry list keep its cursor there; the member row's Right steps to the next
// member present, and the member decided is the one the trial sends on alone.
TEST(MenuPathsPlayTest, TheTrialPromptsKeysKeepItsOneEntryAndSendTheMemberTheRowStepsTo) {
    int status = 0;
    const std::string printed = MenuPathsPlayPrinted("trial_prompt_moves.txt", status);
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 6 of 10, the entry list: ",
        "the entry list of 1 entries, the cursor on entry 0 (Herb Tonic), the detail mode off",
        "kestrel: stage 7 of 10, the question: ",
        "the question about Herb Tonic open",
        "kestrel: stage 8 of 10, the member row: ",
        "the member row for the Herb Tonic, its cursor on member 0 (Ada)",
        "kestrel: stage 9 of 10, Brann picked: ",
        "the member row for the Herb Tonic, its cursor on member 1 (Brann)",
        "[General] Event 'mistwood_solo_trial' ended",
        "kestrel: stage 10 of 10, Brann sent: ",
        "the entry prompt closed with a member sent; party: Brann 95/95 HP",
        "kestrel: playthrough: 10 of 10 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder)) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

TEST(MenuPathsPlayTest, TheLedgersLeafTeachesMendAndItsSealIsUsedWithoutATarget) {
    int status = 0;
    const std::string printed = MenuPathsPlayPrinted("menu_paths_ledger.txt", status);
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 9 of 15, the healers' ledger: ",
        "map 3 (lantern_shrine_1f) at tile (3, 3) facing 1",
        "[General] Event 'shrine_ledger' started",
        "kestrel: stage 10 of 15, the leaf and the seal: ",
        "Ada lacks Mend; items: Herb Tonic x8, Bronze Sword x1, Hunting Knife x1, Copper Ring x1, Ledger "
        "Leaf x1, "
        "Ledger Seal x1",
        "kestrel: stage 11 of 15, the leaf chosen: ",
        "the use list of 3 rows, the cursor on row 1 (Ledger Leaf)",
        // The learning item's use: the lesson given and its message pinned, the leaf used up.
        "kestrel: stage 12 of 15, the leaf read: ",
        "the help window pinned to \"Ada reads the leaf and learns Mend.\"; Ada knows Mend; the leaf used up",
        "kestrel: stage 13 of 15, the seal's picker: ",
        "the seal's target picker on one of 4 members, the cursor on member 0",
        // The use without a target: the seal used up and the picker closed at once.
        "kestrel: stage 14 of 15, the seal pressed: ",
        "the seal pressed on Ada and used up, the picker closed, the menu still open; items: Herb Tonic x8, "
        "Bronze Sword x1, Hunting Knife x1, Copper Ring x1",
        "[General] Menu: closed",
        "kestrel: stage 15 of 15, the menu closed: ",
        "kestrel: playthrough: 15 of 15 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder)) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "[General] Menu: closed"), 1u) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
