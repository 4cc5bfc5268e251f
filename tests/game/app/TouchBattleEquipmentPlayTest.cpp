// The road's battle on a touch device with a look into the equipment change window
// (`touch_battle_equipment.txt`, played by the host with its play-with options): Brann's Item opens his entry
// list, the B switch the equipment change window over his slots, a second tap on the second slot row decides
// it and opens its item list, Back twice returns to the slots and to the command list, and the fingers then
// win the battle on the confirm button.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(TouchBattleEquipmentPlayTest,
     TheBSwitchOpensTheEquipmentWindowWhoseSlotIsDecidedAndBackReturnsToTheCommands) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/touch_battle_equipment.txt");
    ASSERT_EQ(script.options.platform, eng::RuntimePlatform::Android);
    testing_support::TempFolder temp{"kestrel-touch-battle-equipment"};
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        play_script::Play("touch_battle_equipment.txt", temp.Path(), out, err, {"--log-level", "info"});
    const std::string printed = out.str() + err.str();
    EXPECT_EQ(status, game::HostRun::kSucceeded) << printed;

    // In this order: the command list (Item usable: the party holds items), the equipment change window
    // over Brann's six slots, the second slot decided, the slots again after the item list's Back, the
    // command list again after the slots' Back, and Brann's Attack ordered from it.
    std::size_t at = 0;
    for (const char* line :
         {"Record list: Brann on page 1 at 0: Attack, Arts, Item, Pilfer, Flee (5 of 5 usable)",
          "Equipment change: Brann's slots open on row 0: Right Hand empty, Left Hand empty, Body empty, "
          "Cloak empty, Accessory empty, Accessory empty",
          "Equipment change: Brann decides row 1, slot kind 2 (Left Hand empty)",
          "Equipment change: Brann's slots open on row 0", "Record list: 4 unit markers shown",
          "Battle: Brann orders command 11 on 2 targets",
          // The members made ready during the detour each get their own command list.
          "Record list: Cela on page 1 at 0", "Record list: Dorn on page 1 at 0",
          "kestrel: stage 7 of 12, battle: ", "a battle won (battles won: 1", "7 of 12 stages reached",
          " 0 exceptions"}) {
        const std::size_t found = printed.find(line, at);
        EXPECT_NE(found, std::string::npos) << line << "\n" << printed;
        if (found != std::string::npos)
            at = found;
    }
    EXPECT_EQ(printed.find("Equipment change:", printed.find("Battle: Brann orders")), std::string::npos)
        << "the window stays closed once the order went";
}

}  // namespace
