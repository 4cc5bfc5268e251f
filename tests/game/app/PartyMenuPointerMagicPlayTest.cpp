// The pointer-driven member page's spells (`partymenu_pointer_magic.txt`, `stages partymenu-pointer-magic`):
// the mouse reaches the entry rows the page lays out beside its tabs (they stood at the page's origin, where
// no click found them): a click takes the cursor to Purify, which the field refuses; two clicks on Mend open
// the use-target panel over the party, a click on Brann's row picks him and with everyone at full health the
// cast changes nothing; the back button returns to the list and closes the menu.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(PartyMenuPointerMagicPlayTest, TheMouseReachesTheSpellRowsAndTheUseTargetPanel) {
    testing_support::TempFolder temp{"kestrel-partymenu-pointer-magic"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("partymenu_pointer_magic.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 10, Cela's magic: ",
        "the member page shows Cela's tab 2 of 2: 2 (Mend, Purify), the cursor on Mend",
        "kestrel: stage 6 of 10, Purify refused: ",
        "the click moves the list's cursor to Purify, which the field cannot use",
        "kestrel: stage 7 of 10, Mend's targets: ",
        "Mend opens the use-target panel on one member: 4 rows (Ada, Brann, Cela, Dorn), the cursor on "
        "row 0; "
        "Cela has 40/40 MP",
        "kestrel: stage 8 of 10, Mend on Brann: ",
        "the click picks Brann (row 1), at 95/95 HP: Mend would change nothing and is not cast, Cela "
        "keeping "
        "40/40 MP (at first 40), the panel still open",
        "kestrel: stage 9 of 10, the spells again: ",
        "back on Cela's spells (Mend, Purify), the cursor on Mend",
        "[General] Menu: closed",
        "kestrel: stage 10 of 10, the menu closed: ",
        "kestrel: playthrough: 10 of 10 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
