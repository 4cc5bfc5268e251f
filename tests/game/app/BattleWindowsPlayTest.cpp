// The road's first battle on the pointer interface, deeper into its windows (`battle_windows.txt`, `stages
// battle-windows`): the HUD's three option toggles clicked; Brann's equipment change window left for his
// entry list by its B button and opened again, his first accessory slot taken by the confirm button and the
// Copper Ring put on from its item list by the confirm button; Cela's Mend taken from her technique window by
// the confirm button; the battle won.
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

TEST(BattleWindowsPlayTest, TheHudTogglesFlipAndTheButtonsPutARingOnAndTakeTheSpellUnderTheCursor) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/battle_windows.txt");
    ASSERT_EQ(script.options.platform, eng::RuntimePlatform::WindowsPlayer);
    testing_support::TempFolder temp{"kestrel-battle-windows"};
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        play_script::Play("battle_windows.txt", temp.Path(), out, err, {"--log-level", "info"});
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;

    // In this order: each stage with the window's state its detector read, and the windows' own log lines.
    const auto printedInOrder = {
        "stage 7 of 22, Brann's commands: ",
        "stage 12 of 22, the entry list: ",
        "Brann's command window in state 2, its list window on Herb Tonic",
        "Equipment change: Brann's slots open on row 0: ",
        "Accessory empty, Accessory empty",
        "stage 13 of 22, the equipment slots: ",
        "in state 7, its equipment change window open; slot 5: nothing",
        // The B button of the open slots goes back to the entry list.
        "stage 14 of 22, the slots left: ",
        "Brann's command window in state 2, its list window on Herb Tonic",
        "stage 15 of 22, the slots again: ",
        // The confirm button decides the slot under the cursor, and its items list the ring.
        "Equipment change: Brann decides row 4, slot kind 5 (Accessory empty)",
        "stage 16 of 22, the slot's items: ",
        "in state 8 for slot 5, its list window on Copper Ring",
        // The confirm button puts on the ring under the cursor and the window is back on the slots.
        "Accessory Copper Ring, Accessory empty",
        "stage 17 of 22, the ring put on: ",
        "Brann's command window in state 7; slot 5: Copper Ring",
        "Battle: Brann orders command 11",
        "stage 18 of 22, Brann's Attack ordered: ",
        "Technique list: Cela's command 13 opens on 2 entries: Mend, Purify",
        "stage 19 of 22, Cela's spells: ",
        // The confirm button decides the spell the cursor rests on, with no click on its row.
        "Technique list: Cela decides Mend",
        "stage 20 of 22, Mend on one member: ",
        "in state 5, its target window on one member: Ada",
        "Battle: Cela orders command 13 on 1 target",
        "stage 21 of 22, Mend ordered: ",
        "stage 22 of 22, battle: ",
        "a battle won (battles won: 1",
        "22 of 22 stages reached",
        " 0 exceptions",
    };
    EXPECT_TRUE(play_script::InOrder(printed, printedInOrder));
}

TEST(BattleWindowsPlayTest, TheAllEntrysSideSwitchTurnsAnItemsTargetWindowFromSideToSide) {
    testing_support::TempFolder temp{"kestrel-battle-windows-sides"};
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        play_script::Play("battle_windows_sides.txt", temp.Path(), out, err, {"--log-level", "info"});
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;

    // In this order: the flash on the doll, the switch after the doll's name to one member, the switch after
    // the members' names back to the doll, the order on it and the bout won.
    const auto printedInOrder = {
        "stage 8 of 13, the first commands: ",
        "Cela's command window in state 1",
        "stage 9 of 13, the flash on one foe: ",
        "Cela's command window in state 3, its target window on one foe: foe in slot 1",
        "stage 10 of 13, across to one member: ",
        "Cela's command window in state 3, its target window on one member: Ada",
        "stage 11 of 13, across to one foe: ",
        "Cela's command window in state 3, its target window on one foe: foe in slot 1",
        "Battle: Cela orders command 10 on 1 target",
        "stage 12 of 13, the flash ordered: ",
        "stage 13 of 13, the doll in pieces: ",
        "13 of 13 stages reached",
        " 0 exceptions",
    };
    EXPECT_TRUE(play_script::InOrder(printed, printedInOrder));
}

}  // namespace
