// The healers' ledger's leaf and seal on the pointer-driven item page by the mouse (`ledger_leaf_page.txt`,
// `stages ledger-leaf-page`), on the save folder `shrine_door_give_up.txt` leaves: the title's Load brings
// back the shrine's entrance and the ledger gives its leaf and seal. The item page teaches from the leaf at
// once and holds the teaching's text in its description area for three seconds before the cursor row's own
// comes back; the seal, pressed from the use panel, is used up without a target, and the page shown again
// from that panel falls back to its use list, where the arrange mode's back button takes a first pick back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(LedgerLeafPagePlayTest, TheItemPageTeachesFromTheLeafHoldsItsTextAndPressesTheSeal) {
    testing_support::TempFolder temp{"kestrel-ledger-leaf-page"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::PlayAfter("shrine_door_give_up.txt", "ledger_leaf_page.txt",
                                              temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "[General] Load: slot 1 loaded",
        "kestrel: stage 4 of 15, the healers' ledger: ",
        "kestrel: stage 5 of 15, the leaf and the seal: ",
        "Ada lacks Mend; items: Herb Tonic x7, Bronze Sword x1, Hunting Knife x1, Copper Ring x1, Ledger "
        "Leaf x1, Ledger Seal x1",
        "kestrel: stage 6 of 15, the leaf on the use list: ",
        "the use list of 5 rows (Herb Tonic, Copper Ring, Bronze Sword, Ledger Leaf, Ledger Seal), the "
        "cursor "
        "on row 3 (Ledger Leaf)",
        "kestrel: stage 7 of 15, the leaf taught: ",
        "the description held at \"Ada reads the leaf and learns Mend.\"; Ada knows Mend; the leaf used up",
        "kestrel: stage 8 of 15, the description back: ",
        "the description of row 0 (Herb Tonic) back: \"Restores 50 HP to one ally.\"",
        "kestrel: stage 9 of 15, the seal's use panel: ",
        "the use panel for the Ledger Seal over 4 rows",
        "kestrel: stage 10 of 15, the seal pressed: ",
        "the seal pressed on Ada and used up, the use panel idle, the menu still open; items: Herb Tonic x7, "
        "Bronze Sword x1, Hunting Knife x1, Copper Ring x1",
        "kestrel: stage 11 of 15, the use list again: ",
        "the use list of 3 rows (Herb Tonic, Copper Ring, Bronze Sword), the cursor on row 0",
        "kestrel: stage 12 of 15, the arrange mode: ",
        "kestrel: stage 13 of 15, the first row picked: ",
        "the arrange mode's second pick, the cursor on row 0 (Herb Tonic)",
        "kestrel: stage 14 of 15, the pick taken back: ",
        "the arrange mode's first pick, the cursor on row 0 (Herb Tonic)",
        "kestrel: stage 15 of 15, the menu closed: ",
        "kestrel: playthrough: 15 of 15 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
    EXPECT_NE(printed.find("(0 warnings, 0 errors)"), std::string::npos) << printed;
}

}  // namespace
