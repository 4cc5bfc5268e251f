// The healers' ledger's leaf on the member page's item use screen by the mouse (`ledger_leaf_member.txt`,
// `stages ledger-leaf-member`), on the save folder `shrine_door_give_up.txt` leaves: the title's Load brings
// back the shrine's entrance, the ledger gives its leaf and seal, and the member page's item use screen takes
// the leaf to Ada. That page asks the variant whether a learning item serves one member, and the sample's
// rules answer no: the leaf is refused and kept, and Ada does not learn Mend there (the item page teaches it:
// menu_paths_ledger.txt).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(LedgerLeafMemberPlayTest, TheMemberPagesItemUseRefusesTheLeafForAdaAndKeepsIt) {
    testing_support::TempFolder temp{"kestrel-ledger-leaf-member"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::PlayAfter("shrine_door_give_up.txt", "ledger_leaf_member.txt",
                                              temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "[General] Load: slot 1 loaded",
        "kestrel: stage 3 of 9, the shrine loaded: ",
        "map 3 (lantern_shrine_1f) at tile (8, 4) facing 4",
        "kestrel: stage 4 of 9, the healers' ledger: ",
        "map 3 (lantern_shrine_1f) at tile (3, 3) facing 1",
        "kestrel: stage 5 of 9, the leaf and the seal: ",
        "Ada lacks Mend; items: Herb Tonic x7, Bronze Sword x1, Hunting Knife x1, Copper Ring x1, Ledger "
        "Leaf x1, "
        "Ledger Seal x1",
        "kestrel: stage 6 of 9, the leaf on the item use list: ",
        "the item use screen's list of 3 items, the cursor on row 1 (Ledger Leaf)",
        "kestrel: stage 7 of 9, the leaf's target side: ",
        "the target side for the Ledger Leaf, the cursor on member 0",
        "[General] Item: Ledger Leaf refused for Ada",
        "kestrel: stage 8 of 9, the leaf refused for Ada: ",
        "the leaf refused for Ada, the target side kept; Ada lacks Mend; items: Herb Tonic x7, Bronze Sword "
        "x1, "
        "Hunting Knife x1, Copper Ring x1, Ledger Leaf x1, Ledger Seal x1",
        "kestrel: stage 9 of 9, the menu closed: ",
        "kestrel: playthrough: 9 of 9 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // One refusal, and no learning: the leaf teaches from the item page alone.
    EXPECT_EQ(play_script::CountOf(printed, "Item: Ledger Leaf refused for Ada"), 1u) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "learn"), 0u) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
