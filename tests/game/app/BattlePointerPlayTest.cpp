// The road's first battle by the mouse alone on the pointer interface (`battle_pointer.txt`, `stages
// battle-pointer`): Brann's Attack on both foes left by Back, his Item's entry list and the Herb Tonic
// ordered on one member; Cela's technique window closed by Back, then Mend on one member; Dorn's Ember on
// one foe, Back to his technique window and Ember ordered; the battle won.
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

TEST(BattlePointerPlayTest, TheMouseOpensEachWindowLeavesItByBackAndOrdersEachTargetScope) {
    const play_script::PlayScript script =
        play_script::Read(testing_support::SourceRoot() / "apps/kestrel/input/battle_pointer.txt");
    ASSERT_EQ(script.options.platform, eng::RuntimePlatform::WindowsPlayer);
    testing_support::TempFolder temp{"kestrel-battle-pointer"};
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        play_script::Play("battle_pointer.txt", temp.Path(), out, err, {"--log-level", "info"});
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;

    // In this order: each stage with the window's state and targets its detector read, and the log lines of
    // the windows and the orders between them.
    const auto printedInOrder = {
        "Record list: Brann on page 1 at 0: Attack, Arts, Item, Pilfer, Flee",
        "stage 7 of 20, Brann's commands: ",
        "Brann's command window in state 1",
        "stage 8 of 20, Attack on all foes: ",
        "in state 6, its target window on all foes: members none; foes foe in slot 1, foe in slot 2",
        "stage 9 of 20, Attack left: ",
        "stage 10 of 20, the item list: ",
        "Brann's command window in state 2",
        "stage 11 of 20, the tonic on one member: ",
        "in state 3, its target window on one member: members Ada; foes none",
        "Battle: Brann orders command 10 on 1 target",
        "stage 12 of 20, the tonic ordered: ",
        "Technique list: Cela's command 13 opens on 2 entries: Mend, Purify",
        "stage 13 of 20, Cela's spells: ",
        "stage 14 of 20, the spells left: ",
        "Technique list: Cela decides Mend",
        "stage 15 of 20, Mend on one member: ",
        "in state 5, its target window on one member: members Ada; foes none",
        "Battle: Cela orders command 13 on 1 target",
        "stage 16 of 20, Mend ordered: ",
        "Technique list: Dorn decides Ember",
        "stage 17 of 20, Ember on one foe: ",
        "in state 5, its target window on one foe: members none; foes foe in slot 1",
        "stage 18 of 20, Ember left: ",
        "Dorn's command window in state 4",
        "Battle: Dorn orders command 13 on 1 target",
        "stage 19 of 20, Ember ordered: ",
        "stage 20 of 20, battle: ",
        "a battle won (battles won: 1",
        "20 of 20 stages reached",
        " 0 exceptions",
    };
    EXPECT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The tonic Brann ordered is used in the battle.
    EXPECT_NE(printed.find("Battle: Brann plays command 0 through ItemCommandTask"), std::string::npos)
        << printed;
}

}  // namespace
