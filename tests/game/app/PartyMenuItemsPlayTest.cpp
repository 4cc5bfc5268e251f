// The item page's deeper screens (`partymenu_items.txt`, `stages partymenu-items`): the developer inventory
// page stocks the bag; the key-driven item page's use list pages to its last row and opens the Lantern
// Charm's detail view (the charm names no wearers, so its page says so) and closes it back onto the charm's
// row; the Mender's Balm, an item for the whole party, puts the target picker on every member at once, and
// its use on the party at full health is refused with nothing spent; Key Items finds no key item and the page
// keeps its command bar.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(PartyMenuItemsPlayTest, TheDetailViewThePickerOnTheWholePartyAndTheEmptyKeyItemsPlay) {
    testing_support::TempFolder temp{"kestrel-partymenu-items"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("partymenu_items.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 13, the bag stocked: ",
        "the bag holds Lantern Charm x99 and Mender's Balm x99",
        "kestrel: stage 6 of 13, the use list: ",
        "Mender's Balm, Tinker's Flash, Mending Chime, Throwing Knife, Lantern Charm), the cursor on row 0 "
        "(Herb "
        "Tonic)",
        "kestrel: stage 7 of 13, the list paged: ",
        "the page key moved the cursor to the last row, 18 (Lantern Charm)",
        "kestrel: stage 8 of 13, the charm's detail: ",
        "the detail view shows the Lantern Charm: 0 page(s), 0 of member cards, the no-member message "
        "shown",
        "kestrel: stage 9 of 13, the list again: ",
        "the list's cursor still on row 18 (Lantern Charm)",
        "kestrel: stage 10 of 13, the balm on everyone: ",
        "the Mender's Balm's picker chooses all 4 members at once",
        "[General] Item: Mender's Balm would change nothing on Ada, Brann, Cela, Dorn; refused",
        "kestrel: stage 11 of 13, the balm refused: ",
        "Mender's Balm x99 kept; party: Ada 120/120 HP, Brann 95/95 HP, Cela 85/85 HP, Dorn 80/80 HP",
        "kestrel: stage 12 of 13, no key items: ",
        "the page stays on its command bar, the cursor on command row 1",
        "[General] Menu: closed",
        "kestrel: stage 13 of 13, the menu closed: ",
        "kestrel: playthrough: 13 of 13 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The charm's detail names the missing wearers' record in its warning; the refused use spends nothing and
    // nothing threw.
    EXPECT_NE(printed.find("ItemDetailPager: item 17 of kind 3 has no type flags record; it lists no member"),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("Item: Mender's Balm used on"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
