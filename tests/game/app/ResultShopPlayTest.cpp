// The shop keeper's counter on keys and two clicks (`results_shop.txt`, `stages results-shop`): shop 1's buy
// list turned a page down and back up by the page keys, the count picker raised to 3 and lowered to 2 before
// the two are bought, and the last row's scroll bought through the members' slots, whose cursor steps onto
// another slot, and its single price; then the smithy's first gear row, whose figures the option key turns to
// its description and back; the smithy's Sunder scroll asks whether to replace the Cleave in the same slot,
// its question's cursor moved by Left and Right, Cancel keeping the slot; asked again, a click moves the
// cursor onto Overwrite and a second click buys Sunder over it.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(ResultShopPlayTest,
     ThePagedListTheLoweredCountTheScrollsSlotTheGearTextAndTheReplaceQuestionAreDrivenByKeys) {
    testing_support::TempFolder temp{"kestrel-results-shop"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("results_shop.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 4 of 29, opening scene: ",
        "[General] Shop: 'Emberford's Goods' opened, shop type 1, 7 goods, money 200",
        "kestrel: stage 5 of 29, the shop's buy list: ",
        "the buy list of 7 goods, the cursor on its first row (goods 1); money 200",
        "kestrel: stage 6 of 29, the list a page down: ",
        "the cursor a page down on row 7 (goods 30)",
        "kestrel: stage 7 of 29, the list back up: ",
        "the cursor back on the first row (goods 1)",
        "kestrel: stage 8 of 29, the count picker: ",
        "the count picker shows 1 of at most 6 for 30 (less allowed: no, more allowed: yes)",
        "kestrel: stage 9 of 29, the count raised: ",
        "the count picker shows 3 of at most 6 for 90 (less allowed: yes, more allowed: yes)",
        "kestrel: stage 10 of 29, the count lowered: ",
        "the count picker shows 2 of at most 6 for 60 (less allowed: yes, more allowed: yes)",
        "[General] Shop: bought 2 x Herb Tonic, money 140",
        "kestrel: stage 11 of 29, the two bought: ",
        "two bought for 60: money 200 -> 140",
        "[General] Shop: the member select of Cleave: Ada (may take it), Brann (Cannot learn)",
        "kestrel: stage 12 of 29, the member select: ",
        "the cursor on slot entry 0",
        "kestrel: stage 13 of 29, another slot: ",
        "the cursor from slot entry 0 to 2",
        "kestrel: stage 14 of 29, the scroll's price: ",
        "the single price of goods 30: 50 for one (no count to raise: yes)",
        "[General] Shop: bought Cleave for Ada, slot 3, money 90",
        "kestrel: stage 15 of 29, the scroll bought: ",
        "the scroll bought for 50: money 140 -> 90",
        "[General] Shop: the player leaves",
        "kestrel: stage 16 of 29, the shop left: ",
        "the visit over and the shop closed; money 90",
        "[General] Shop: 'Emberford's Smithy' opened, shop type 2, 4 goods, money 90",
        "kestrel: stage 17 of 29, the smithy's gear: ",
        "the cursor on goods 13, its figures shown: \"Attack +9/Accuracy +10/Speed +2/While equipped.\"",
        "kestrel: stage 18 of 29, the gear's description: ",
        "in place of its figures: \"A light knife, quick in the hand.\"",
        "kestrel: stage 19 of 29, the figures back: ",
        "the figures back: \"Attack +9/Accuracy +10/Speed +2/While equipped.\"",
        "[General] Shop: the member select of Sunder: Ada (may take it), Brann (Cannot learn)",
        "kestrel: stage 20 of 29, the smithy's scroll: ",
        "the smithy's members' slots for goods 1520: the cursor on slot entry 0",
        "[General] Shop: replace Cleave with Sunder?",
        "kestrel: stage 21 of 29, the replace question: ",
        "slot 3 holds goods 30; the question reads \"Replace Cleave with Sunder?\", options "
        "\"Overwrite\" and "
        "\"Cancel\", the cursor and the highlight on \"Cancel\"",
        "kestrel: stage 22 of 29, the cursor on Overwrite: ",
        "the cursor and the highlight on \"Overwrite\"",
        "kestrel: stage 23 of 29, the cursor back on Cancel: ",
        "the cursor and the highlight on \"Cancel\"",
        "kestrel: stage 24 of 29, the slot kept: ",
        "the question closed, the members' slots back with the cursor on slot entry 0; money 90",
        "[General] Shop: replace Cleave with Sunder?",
        "kestrel: stage 25 of 29, the question again: ",
        "the cursor and the highlight on \"Cancel\"",
        "kestrel: stage 26 of 29, Overwrite pointed at: ",
        "the cursor and the highlight on \"Overwrite\"",
        "kestrel: stage 27 of 29, the replacing price: ",
        "Overwrite: the single price of goods 1520: 40 for one",
        "[General] Shop: bought Sunder for Ada, slot 3, money 50",
        "kestrel: stage 28 of 29, Cleave replaced: ",
        "Sunder bought into slot 3 over Cleave for 40: money 90 -> 50",
        "kestrel: stage 29 of 29, the smithy left: ",
        "the smith's visit over and the shop closed; money 50",
        "kestrel: playthrough: 29 of 29 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The empty slot of the first scroll asks nothing: the question comes only for the held slot, twice, and
    // Sunder is bought once (Cancel paid nothing).
    std::size_t asked = 0;
    for (std::size_t from = printed.find("Shop: replace "); from != std::string::npos;
         from = printed.find("Shop: replace ", from + 1))
        ++asked;
    EXPECT_EQ(asked, 2u) << printed;
    EXPECT_EQ(printed.find("Shop: bought Sunder"), printed.rfind("Shop: bought Sunder")) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
