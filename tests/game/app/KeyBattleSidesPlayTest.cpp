// The mender's practice bout on the key-driven battle menu (`keybattle_sides.txt`, `stages keybattle-sides`):
// the Tinker's Flash's target selector turned from one foe to all the foes, back and across to one member, to
// every member and back, across to the foes again and ordered on all of them; the Mending Chime on every
// unit; the bout won.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(KeyBattleSidesPlayTest, TheSelectorCrossesSidesAndTakesWholeSidesAndEveryUnit) {
    testing_support::TempFolder temp{"kestrel-keybattle-sides"};
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        play_script::Play("keybattle_sides.txt", temp.Path(), out, err, {"--log-level", "info"});
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;

    // In this order: each stage with the selector's state and the units it takes.
    const auto printedInOrder = {
        "stage 6 of 20, the Patchwork Doll: ",
        "stage 7 of 20, the first commands: ",
        "Cela's command list on the key-driven battle menu",
        "stage 8 of 20, the flash on one foe: ",
        "Cela's menu in state 3, its target selector in state 3: members none; foes foe slot 1",
        "stage 9 of 20, the flash on all foes: ",
        "its target selector in state 4: members none; foes foe slot 1",
        "stage 10 of 20, one foe again: ",
        "its target selector in state 3: members none; foes foe slot 1",
        "stage 11 of 20, across to one member: ",
        "its target selector in state 1: members Ada; foes none",
        "stage 12 of 20, every member: ",
        "its target selector in state 2: members Ada, Brann, Cela, Dorn; foes none",
        "stage 13 of 20, one member again: ",
        "its target selector in state 1: members Brann; foes none",
        "stage 14 of 20, across to the foes: ",
        "its target selector in state 3: members none; foes foe slot 1",
        "stage 15 of 20, all the foes again: ",
        "its target selector in state 4: members none; foes foe slot 1",
        "Battle: Cela orders command 10 on 1 target",
        "stage 16 of 20, the flash ordered: ",
        "stage 17 of 20, the next commands: ",
        "Dorn's command list on the key-driven battle menu",
        "Battle: Cela plays command 0 through ItemCommandTask",
        "Battle: the caption \"Tinker's Flash\" shows",
        "stage 18 of 20, the chime on every unit: ",
        "Dorn's menu in state 3, its target selector in state 5: members Ada, Brann, Cela, Dorn; foes "
        "foe slot 1",
        "Battle: Dorn orders command 10 on 9 targets",
        "stage 19 of 20, the chime ordered: ",
        "Battle: the caption \"Mending Chime\" shows",
        "stage 20 of 20, the doll in pieces: ",
        "20 of 20 stages reached",
        " 0 exceptions",
    };
    EXPECT_TRUE(play_script::InOrder(printed, printedInOrder));
}

}  // namespace
