// The orchard gate in Emberford (`orchard_learning.txt`, `stages orchard-learning`): its first talk lends the
// Orchard Charm and the Pruning Hook, the field menu's equipment page puts both on Ada (the charm's worn set
// begins Graft, the hook's swaps Attack for Prune and the command order puts her commands in its order), her
// bout with the Orchard Scarecrow (formation 1791) is won by Prune, and the rewards' growth masters Graft by
// the worn charm and gives her the learning mark; the three who watched come back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(OrchardPlayTest, TheWornCharmTeachesGraftAndTheHookSwapsAttackForPrune) {
    testing_support::TempFolder temp{"kestrel-orchard"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("orchard_learning.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto lines = {
        "kestrel: stage 5 of 11, the orchard gate: ",
        "[General] Event 'emberford_orchard' started",
        "kestrel: stage 6 of 11, the charm and the hook: ",
        "the keeper lent the Orchard Charm (item 1791) and the Pruning Hook (item 1792)",
        "[General] Equip: Ada puts on Orchard Charm in slot 5",
        "[General] Equip: Ada puts on Pruning Hook in slot 6",
        "kestrel: stage 7 of 11, the charm and the hook worn: ",
        // Slash (1) keyed first by the command order after the swap; Prune at the end where Attack left.
        "Graft (ability 1791) begun at 0, her commands 1, 12, 10, 4, 2, 1791 (Attack 11 swapped for Prune "
        "1791)",
        "[General] Event: a fixed battle with formation 1791 starts at tile (7, 3)",
        "kestrel: stage 8 of 11, the orchard's bout: ",
        "Orchard Scarecrow at 5/5 HP; party: Ada 120/120 HP",
        "[General] Battle: Ada orders command 1791 on 1 target",
        "[General] Battle: Ada plays command 14 through AttackTask",
        "kestrel: stage 9 of 11, the prune: ",
        "[General] Rewards: Ada gains 0 experience",
        "[General] Party: Dorn (character 4) joins at place 3, row 1, level 1",
        "kestrel: stage 10 of 11, the keeper's cheer: ",
        "field.orchard.won",
        "kestrel: stage 11 of 11, the orchard's mark: ",
        "Ada's Graft (ability 1791) mastered at 0 by the worn charm, learning mark 7 given",
        "party: Ada 116/120 HP, Brann 95/95 HP, Cela 85/85 HP, Dorn 80/80 HP",
        "kestrel: playthrough: 11 of 11 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, lines));
    // One bout, and Prune ordered once.
    EXPECT_EQ(play_script::CountOf(printed, "Event: a fixed battle with formation 1791 starts"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Battle: Ada orders command 1791 on "), 1u);
}

}  // namespace
