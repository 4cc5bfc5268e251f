// The pointer-driven item page's command bar (`partymenu_pointer_items.txt`, `stages
// partymenu-pointer-items`): its tabs stand along the page's top (they shared one spot, where only the last
// took a click) and its Arrange drop-down has an opener (it had none, so no order could be chosen by the
// pointer): the Key Items and Use tabs each show their list, the sort by name asks and sorts, and the order
// by hand swaps two clicked rows.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(PartyMenuPointerItemsPlayTest, TheTabsTheSortByNameAndTheOrderByHandPlayByMouse) {
    testing_support::TempFolder temp{"kestrel-partymenu-pointer-items"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("partymenu_pointer_items.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 13, the item page: ",
        "the item page lists 3 rows (Herb Tonic, Copper Ring, Bronze Sword) under the Use tab",
        "kestrel: stage 6 of 13, the Key Items tab: ",
        "the Key Items tab shows the key items: 0 rows (the bag holds none), the tab Key Items "
        "highlighted",
        "kestrel: stage 7 of 13, the Use tab: ",
        "the Use tab shows the use list again (Herb Tonic, Copper Ring, Bronze Sword), the tab Use "
        "highlighted",
        "kestrel: stage 8 of 13, the Arrange list: ",
        "Arrange opens its list of 4 orders (By Hand, By Name, By Kind, By Count)",
        "kestrel: stage 9 of 13, the sort asked: ",
        "the page asks before sorting: \"Arrange|By Name\"",
        "kestrel: stage 10 of 13, sorted by name: ",
        "sorted by name: Bronze Sword, Copper Ring, Herb Tonic (at first Herb Tonic, Copper Ring, "
        "Bronze Sword)",
        "kestrel: stage 11 of 13, arranged by hand: ",
        "the order by hand puts the list in its arrange mode (list state 3) over Bronze Sword, Copper "
        "Ring, "
        "Herb Tonic",
        "kestrel: stage 12 of 13, two rows swapped: ",
        "the two clicked rows changed places: Copper Ring, Bronze Sword, Herb Tonic (before Bronze "
        "Sword, "
        "Copper Ring, Herb Tonic)",
        "[General] Menu: closed",
        "kestrel: stage 13 of 13, the menu closed: ",
        "kestrel: playthrough: 13 of 13 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
