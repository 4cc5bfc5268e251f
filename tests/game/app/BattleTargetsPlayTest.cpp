// The road's first battle with the key-driven battle menu's target selector moved by keys
// (`targets_road.txt`, `stages targets-road`): the Herb Tonic's cursor moved from one member to the next and
// ordered on him, Ember's cursor moved between the two foes and ordered on the foe it ends on; the battle
// won.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(BattleTargetsPlayTest, TheSelectorsCursorMovesOverMembersAndFoesAndOrdersOnTheUnitItStandsOn) {
    testing_support::TempFolder temp{"kestrel-targets-road"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("targets_road.txt", temp.Path(), out, err, {"--log-level", "info"});
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;

    // In this order: each stage with the unit the cursor stands on, and the orders the log shows.
    const auto printedInOrder = {
        "stage 8 of 18, the tonic on one member: ",
        "Brann's target selector in state 1 on Ada",
        "stage 9 of 18, the next member: ",
        "down: the cursor from Ada to Brann",
        "Battle: Brann orders command 10 on 1 target",
        "stage 10 of 18, the tonic ordered: ",
        "(the cursor on Brann)",
        "stage 13 of 18, Ember on one foe: ",
        "Dorn's target selector in state 3 on foe slot 1",
        "stage 14 of 18, the next foe: ",
        "down: the cursor from foe slot 1 to foe slot 2",
        "stage 15 of 18, the first foe again: ",
        "up: the cursor from foe slot 2 to foe slot 1",
        "stage 16 of 18, the other foe again: ",
        "down again: the cursor from foe slot 1 to foe slot 2",
        "Battle: Dorn orders command 13 on 1 target",
        "stage 17 of 18, Ember ordered: ",
        "(the cursor on foe slot 2)",
        "stage 18 of 18, battle: ",
        "18 of 18 stages reached",
        " 0 exceptions",
    };
    EXPECT_TRUE(play_script::InOrder(printed, printedInOrder));
}

}  // namespace
