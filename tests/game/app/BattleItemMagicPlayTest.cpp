// The playthrough's road battle with an item and a spell (`battle_item_magic.txt`): on the key-driven battle
// menu Brann's first turn takes two rows down to Items and orders the Herb Tonic from the item window on one
// target, Cela's takes Magic and her first spell from its list, the other turns attack, and the battle is
// won; its stages are checked as the playthrough's are.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(BattleItemMagicPlayTest, BrannOrdersTheTonicFromTheItemWindowCelaASpellFromHerListAndTheBattleIsWon) {
    testing_support::TempFolder temp{"kestrel-battle-item"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("battle_item_magic.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {"kestrel: stage 6 of 12, Mistwood Road: ",
                             "[General] Battle menu: the command menu opens for Brann",
                             "[General] Battle: Brann orders command 10 on 1 target",
                             "kestrel: stage 7 of 12, battle: ", "a battle won (battles won: 1"}) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The item and magic commands only on those two turns: every other order is an attack on the foes.
    EXPECT_EQ(play_script::CountOf(printed, " orders command 10 "), 1u) << printed;
    EXPECT_EQ(play_script::CountOf(printed, " orders command 13 "), 1u) << printed;
    EXPECT_GT(play_script::CountOf(printed, " orders command 11 on 2 targets"), 0u) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
