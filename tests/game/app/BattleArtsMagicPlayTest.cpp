// The playthrough's road battle with an art and an attack spell (`battle_arts_magic.txt`): on the key-driven
// battle menu Brann's first turn takes Arts and his first art on the foes, Dorn's takes Magic and Ember on
// the first foe, the other turns attack, and the battle is won; its stages are checked as the playthrough's.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(BattleArtsMagicPlayTest, BrannOrdersAnArtDornEmberOnOneFoeAndTheBattleIsWon) {
    testing_support::TempFolder temp{"kestrel-battle-arts"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("battle_arts_magic.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line :
         {"kestrel: stage 6 of 12, Mistwood Road: ", "[General] Battle: Brann orders command 12 on 2 targets",
          "[General] Battle menu: the command menu opens for Dorn",
          "[General] Battle: Dorn orders command 13 on 1 target\n",
          "[General] Battle: the message line shows \"Taken: Herb Tonic!\"",
          "kestrel: stage 7 of 12, battle: ", "a battle won (battles won: 1"}) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // Ember is a spell on one foe: the members it would burn on the party's side end the battle unhurt (Ada
    // whole, Cela with the 85 HP she had, her maximum raised by the level the battle's experience brought
    // her); Brann's and Dorn's scratches are the rats' bites, which go on while the gauges keep filling
    // through the actions and Brann's art takes instead of striking.
    EXPECT_NE(printed.find("party: Ada 120/120 HP, Brann 92/95 HP, Cela 85/91 HP, Dorn 77/85 HP", at),
              std::string::npos)
        << printed;
    // The art and the spell only on those two turns: every other order is an attack on the foes.
    EXPECT_EQ(play_script::CountOf(printed, " orders command 12 "), 1u) << printed;
    EXPECT_EQ(play_script::CountOf(printed, " orders command 13 "), 1u) << printed;
    EXPECT_GT(play_script::CountOf(printed, " orders command 11 on 2 targets"), 0u) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
