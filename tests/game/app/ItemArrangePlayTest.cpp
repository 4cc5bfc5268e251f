// The item arrangement (`item_arrange.txt`, `stages item-screens`): the field menu's item page on keys. Its
// arrange list (after the shop's two Clearwater) trades the first two rows and keeps the new order in the
// bag, then trades them back.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(ItemArrangePlayTest, TheArrangeListTradesTwoRowsAndTradesThemBack) {
    testing_support::TempFolder temp{"kestrel-item-arrange"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("item_arrange.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "[General] Menu: opened",
        "kestrel: stage 7 of 12, the item page: ",
        "the item page on its command bar",
        "kestrel: stage 8 of 12, the arrange list: ",
        "the arrange list shows 2 rows: Herb Tonic, Clearwater; the cursor on row 0",
        "kestrel: stage 9 of 12, two items traded: ",
        "the rows traded: Clearwater, Herb Tonic (at first Herb Tonic, Clearwater); the bag's kept "
        "order 3, "
        "1; the cursor on row 1",
        "kestrel: stage 10 of 12, the order restored: ",
        "the rows as at first: Herb Tonic, Clearwater; the bag's kept order 1, 3",
        "kestrel: stage 11 of 12, the command bar again: ",
        "[General] Menu: closed",
        "kestrel: stage 12 of 12, the menu closed: ",
        "kestrel: playthrough: 12 of 12 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
