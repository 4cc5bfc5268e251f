// The courier on the Lantern Shrine's first floor (`courier_errands.txt`, `stages courier-errands`): her list
// of errands (guide 9) paged, Brann and Dorn sent to reserve and Cela off with a letter and all three back,
// Ada's gear optimised, the party split for the oil run with the second group called on the bound list, taken
// at (12, 6), where the shrine's own party event measures out the oil for it, and left there while the play
// comes back to Ada's group at the courier, whose view pans over to the second group and back, and the groups
// joined again (Cela in her back row) with the list shown once more.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(CourierErrandsPlayTest, TheErrandsSendMembersOffSplitThePartyAndJoinItAgain) {
    testing_support::TempFolder temp{"kestrel-courier-errands"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("courier_errands.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 8 of 22, the shrine: ",
        "[General] Event 'shrine_courier' started",
        "kestrel: stage 9 of 22, the courier: ",
        "map 3 (lantern_shrine_1f) at tile (4, 10) facing 4",
        "[General] Guide window: \"The Courier's Errands\", page 1 of 2",
        "kestrel: stage 10 of 22, the courier's list: ",
        "kestrel: stage 11 of 22, the list's second page: ",
        "[General] Guide window: guide 9 closed",
        "kestrel: stage 12 of 22, the errands under way: ",
        "placed: Ada; waiting in reserve: Brann, Dorn; Cela gone with the letter",
        "[General] Party: Cela (character 3) joins at place 2, row 2",
        "kestrel: stage 13 of 22, the errand runners back: ",
        "gear: Ada's slots: 1 Bronze Sword; attack 12",
        "(at the greeting: Ada's slots: 1 Hunting Knife; attack 9",
        "kestrel: stage 14 of 22, the party split: ",
        "two groups, group 0 in play (formation 1: Ada row 1, Brann row 1, -, -); the second group's "
        "stand-in waits at (12, 6)",
        "kestrel: stage 15 of 22, the second group's leader: frame ",
        "the second formation's first member bound as actor -3",
        "kestrel: stage 16 of 22, the rest of the second group: ",
        "the second formation's others bound as actors [0, -4, 0, 0]",
        "kestrel: stage 17 of 22, the oil store: ",
        "group 1 in play (formation 2: Cela row 1, Dorn row 1, -, -), its leader at (12, 6)",
        "[General] Message field.courier.store: The keeper's store measures out the lamp oil",
        "kestrel: stage 18 of 22, the store's own event: ",
        "kestrel: stage 19 of 22, back at the courier: ",
        "group 0 in play again (formation 1: Ada row 1, Brann row 1, -, -), its leader back at (4, 10); "
        "the "
        "second group's stand-in at (12, 6)",
        "kestrel: stage 20 of 22, the glance to the store: ",
        "the view shows group 1 (formation 2: Cela row 1, Dorn row 1, -, -) while group 0 stays in "
        "play; its "
        "stand-in bound as actor -1031",
        "kestrel: stage 21 of 22, the list ticked: ",
        "the view back on the first group, the player's map 3 (lantern_shrine_1f) at tile (4, 10)",
        "the groups joined: formation 1: Ada row 1, Brann row 1, Cela row 2, Dorn row 1, no split, the "
        "stand-in out of view",
        "kestrel: stage 22 of 22, the courier's thanks: ",
        "kestrel: playthrough: 22 of 22 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The switch stays on the shrine (no map change, no arrival event), the event runs once and nothing
    // threw.
    EXPECT_EQ(printed.find("the map has no entrance"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("party_arrival"), std::string::npos) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_courier' started"), 1u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
