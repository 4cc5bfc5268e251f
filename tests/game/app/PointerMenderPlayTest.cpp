// The mender's practice bout by the mouse alone on the button-driven battle windows
// (`pointer_mender_targets.txt`, `stages pointer-mender`): the entry list's rows clicked, the Tinker's
// Flash's target window turned by the scope buttons and the buttons over the units, Back to the entry list
// and the command list, then the Smelling Salts on the fallen member, the Mender's Balm on every member and
// the Mending Chime on every unit, and the bout won.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "engine/platform/Application.h"
#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(PointerMenderPlayTest, TheMouseTurnsEachTargetScopeAndOrdersItemsOnTheFallenEveryMemberAndEveryUnit) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/pointer_mender_targets.txt");
    ASSERT_EQ(script.options.platform, eng::RuntimePlatform::WindowsPlayer);
    testing_support::TempFolder temp{"kestrel-pointer-mender"};
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        play_script::Play("pointer_mender_targets.txt", temp.Path(), out, err, {"--log-level", "info"});
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;

    // In this order: each stage with the window's state and targets its detector read, and the orders and
    // the items' captions between them.
    const auto printedInOrder = {
        "stage 7 of 31, a member felled: ",
        "felled Brann at 0/95 HP",
        "stage 8 of 31, the first commands: ",
        "Cela's command window in state 1",
        "stage 9 of 31, the item list: ",
        "its entry list: Herb Tonic, Smelling Salts, Mender's Balm, Tinker's Flash, Mending Chime",
        "stage 10 of 31, the flash on one foe: ",
        "in state 3, its target window on one foe: members none; foes Patchwork Doll",
        "stage 11 of 31, the flash on all foes: ",
        "its target window on all foes: members none; foes Patchwork Doll",
        "stage 12 of 31, one foe again: ",
        "its target window on one foe: ",
        "stage 13 of 31, across to one member: ",
        "its target window on one member: members Ada; foes none",
        "stage 14 of 31, every member: ",
        "its target window on every member: members Ada, Brann, Cela, Dorn; foes none",
        "stage 15 of 31, across to the foes: ",
        "its target window on one foe: members none; foes Patchwork Doll",
        "stage 16 of 31, the group entry: ",
        "its target window on all foes: members none; foes Patchwork Doll",
        "stage 17 of 31, the foe by name: ",
        "its target window on one foe: members none; foes Patchwork Doll",
        "stage 18 of 31, the item list again: ",
        "Cela's command window in state 2, its entry list: ",
        "stage 19 of 31, the commands again: ",
        "Cela's command window in state 1",
        "stage 20 of 31, the salts on one member: ",
        "its target window on one member: members Ada; foes none",
        "stage 21 of 31, the fallen member: ",
        "its target window on one member: members Brann; foes none",
        "Battle: Cela orders command 10 on 1 target",
        "stage 22 of 31, the next commands: ",
        "Battle: the caption \"Smelling Salts\" shows",
        "stage 23 of 31, the member revived: ",
        "stood Brann up again",
        "stage 24 of 31, the balm's list: ",
        "stage 25 of 31, the balm on every member: ",
        "its target window on every member: members Ada, Brann, Cela, Dorn; foes none",
        "orders command 10 on 4 targets",
        "stage 26 of 31, the third commands: ",
        "Battle: the caption \"Mender's Balm\" shows",
        "stage 27 of 31, the balm: ",
        "stage 28 of 31, the chime's list: ",
        "stage 29 of 31, the chime on every unit: ",
        "its target window on every unit: members Ada, Brann, Cela, Dorn; foes Mended Doll",
        "orders command 10 on 5 targets",
        "Battle: the caption \"Mending Chime\" shows",
        "stage 30 of 31, the chime: ",
        "stage 31 of 31, the doll in pieces: ",
        "battles won: 1",
        "31 of 31 stages reached",
        " 0 exceptions",
    };
    EXPECT_TRUE(play_script::InOrder(printed, printedInOrder));
}

}  // namespace
