// The playthrough's road battle with an item (`battle_item.txt`): on the key-driven battle menu Brann's first
// turn takes two rows down to Items and orders the Herb Tonic from the item window on one target, the other
// turns attack, and the battle is won; its stages are checked as the playthrough's are.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

std::size_t BattleItemPlayCount(const std::string& text, const std::string& line) {
    std::size_t count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++count;
    return count;
}

TEST(BattleItemPlayTest, BrannsFirstTurnOrdersTheTonicFromTheItemWindowAndTheBattleIsWon) {
    testing_support::TempFolder temp{"kestrel-battle-item"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("battle_item.txt", temp.Path() / "saves", out, err);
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
    // The item command only on Brann's first turn: every other order is an attack on the foes.
    EXPECT_EQ(BattleItemPlayCount(printed, " orders command 10 "), 1u) << printed;
    EXPECT_GT(BattleItemPlayCount(printed, " orders command 11 on 2 targets"), 0u) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
