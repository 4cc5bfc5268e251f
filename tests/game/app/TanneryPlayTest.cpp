// Greta's tannery in Emberford (`tannery_battle.txt`, `stages tannery-battle`): the tanner's event sends
// Brann and Cela to the vats, signs on Mossa (character 9) and Wynn (character 13), has the player write the
// new boy Rook (character 12) into her roll and starts formation 1966, which opens with the party on both
// sides of the foe (the sides opening, kind 5); its battle event brings Mossa into the free battle formation
// entry, takes Wynn, a listed hand, out of the battle, joins Rook to the party with the freed entry's row and
// no unit, joins Corwin (character 33) in that entry and dismisses Dorn from the party while his unit fights
// on. The bout won, the event the dismissal left gives the party back Brann, Cela and Dorn in their places,
// and Greta's line shows.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(TanneryPlayTest, TheBoutOpensOnBothSidesAndItsHandsComeAndGoUntilTheDismissalsEventRestoresTheParty) {
    testing_support::TempFolder temp{"kestrel-tannery"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("tannery_battle.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 14, the tannery: ",
        "map 1 (emberford) at tile (4, 5) facing 4",
        "[General] Event 'emberford_tannery' started",
        "[General] Party: Mossa the Herbalist (character 9) joins at place 1",
        "[General] Party: Wynn the Minstrel (character 13) joins at place 1",
        "[General] Message field.tannery.newboy: ",
        "kestrel: stage 6 of 14, the new boy's name entry: ",
        "is open on \"Rook\"; Rook (12) gone",
        "kestrel: stage 7 of 14, the new boy's name confirmed: ",
        "[General] Event: a fixed battle with formation 1966 starts at tile (4, 6)",
        "[General] Message battle.tannery.yard: ",
        "kestrel: stage 8 of 14, the bout on both sides: ",
        "opening kind 5: Rawhide Bull at 60/60 HP; Ada, Wynn the Minstrel on side 1; Dorn on side 0",
        "[General] Message battle.tannery.mossa: ",
        "kestrel: stage 9 of 14, Mossa comes running: ",
        "Mossa the Herbalist (character 9) joined the bout on slot 2 at 90/98 HP, in view, not in the party",
        "[General] Message battle.tannery.wynn: ",
        "kestrel: stage 10 of 14, Wynn called away: ",
        "Wynn (character 13) is out of the bout, 1 battle formation entry free",
        "; Ada, Mossa the Herbalist, Dorn\n",
        "[General] Message battle.tannery.rook: ",
        "kestrel: stage 11 of 14, Rook signed on: ",
        "Rook (character 12) joined the party at place 2, no unit in the bout; battle formation entry 1 free "
        "with "
        "row 1",
        "[General] Message battle.tannery.corwin: ",
        "kestrel: stage 12 of 14, Corwin in Wynn's place: ",
        "Corwin the Wanderer (character 33) joined the party and the bout on slot 1 at 90/90 HP, his view at "
        "x 1000",
        "[General] Message battle.tannery.dorn: ",
        "kestrel: stage 13 of 14, Dorn sent to the vats: ",
        "Dorn (character 4) has left the party but fights the bout out; the field's event waiting: "
        "'battle_member_04_dismissed'",
        "in the bout: Ada, Corwin the Wanderer, Mossa the Herbalist, Dorn\n",
        // The hands who stand in the bout share its win; Wynn, gone from it, and Rook, never in it, do not.
        "[General] Rewards: Corwin the Wanderer gains 2 experience",
        "[General] Rewards: Mossa the Herbalist gains 2 experience",
        "[General] Rewards: Dorn gains 2 experience",
        "[General] Event 'battle_member_04_dismissed' started",
        "[General] Party: Brann (character 2) joins at place 1, row 1",
        "[General] Party: Cela (character 3) joins at place 2, row 2",
        "[General] Party: Dorn (character 4) joins at place 3, row 1",
        "[General] Event: the fixed battle was won",
        "[General] Message field.tannery.done: ",
        "kestrel: stage 14 of 14, the bout won: ",
        "party: Ada 119/120 HP, Brann 95/95 HP, Cela 85/85 HP, Dorn 80/80 HP\n",
        "kestrel: playthrough: 14 of 14 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Each hand comes or goes once, and Wynn shares nothing of a bout he left; the tanner's own return event
    // was never named, so only the dismissal's event runs after the bout; nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.tannery.mossa"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Message battle.tannery.corwin"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Rewards: Wynn"), 0u);
    EXPECT_EQ(play_script::CountOf(printed, "Rewards: Rook"), 0u);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'battle_member_04_dismissed' started"), 1u);
    EXPECT_EQ(printed.find("loads no body animations"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
