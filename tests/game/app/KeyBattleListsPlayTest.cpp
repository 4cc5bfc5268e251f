// The road's first battle on the key-driven battle menu (`keybattle_lists.txt`, `stages keybattle-lists`):
// Brann's item list left by cancel, his equipment slots opened from it, a decide on a slot's empty candidate
// list refused, the accessory's candidates listed and the Copper Ring put on at once, the shortcuts of what
// he wears above the item list, the Herb Tonic's targets left and taken again; Cela's spell list and Mend's
// targets left and taken again; Dorn's Attack targets left, Ember's cursor a column on and back; the battle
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

TEST(KeyBattleListsPlayTest, EachListIsLeftByCancelEnteredAgainAndItsChoiceTakesEffect) {
    testing_support::TempFolder temp{"kestrel-keybattle-lists"};
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        play_script::Play("keybattle_lists.txt", temp.Path(), out, err, {"--log-level", "info"});
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;

    // In this order: each stage with the menu's state, lists and targets its detector read.
    const auto printedInOrder = {
        "stage 7 of 39, Brann's commands: ",
        "stage 8 of 39, the item list: ",
        "Brann's menu in state 2, its item window in state 1 on Herb Tonic x6",
        "stage 9 of 39, the item list left: ",
        "Brann's command list on the key-driven battle menu",
        "stage 10 of 39, the item list again: ",
        "stage 11 of 39, the equipment slots: ",
        "Brann's equipment slots, the cursor on row 0: slot 1 nothing",
        "stage 12 of 39, a slot's candidates: ",
        "Brann's menu in state 8, its item window in state 3 on no entries",
        "stage 13 of 39, the candidates left: ",
        "stage 14 of 39, the candidates again: ",
        "Brann's menu in state 8, its item window in state 3 on Copper Ring x1",
        "stage 15 of 39, the slot changed: ",
        "slot 5 Copper Ring, slot 6 nothing (before: ",
        "slot 5 nothing, slot 6 nothing)",
        "stage 16 of 39, the slots left: ",
        "stage 17 of 39, the item list once more: ",
        "stage 18 of 39, the worn shortcuts: ",
        "Brann's menu in state 2, its item window in state 2",
        "stage 19 of 39, the shortcuts left: ",
        "Brann's menu in state 2, its item window in state 1",
        "stage 20 of 39, the tonic on one member: ",
        "Brann's menu in state 3, its target selector in state 1: members Ada; foes none",
        "stage 21 of 39, the tonic's targets left: ",
        "Brann's menu in state 2, its item window in state 1",
        "stage 22 of 39, the tonic's targets again: ",
        "Battle: Brann orders command 10 on 1 target",
        "stage 23 of 39, the tonic ordered: ",
        "stage 25 of 39, Cela's spells: ",
        "stage 26 of 39, the spells left: ",
        "stage 27 of 39, the spells again: ",
        "stage 28 of 39, Mend on one member: ",
        "Cela's menu in state 5, its target selector in state 1: members Ada; foes none",
        "stage 29 of 39, Mend's targets left: ",
        "Cela's spell list",
        "stage 30 of 39, Mend's targets again: ",
        "Battle: Cela orders command 13 on 1 target",
        "stage 31 of 39, Mend ordered: ",
        "stage 33 of 39, Dorn's Attack targets: ",
        "Dorn's menu in state 6, its target selector in state 4: members none; foes foe slot 1, foe "
        "slot 2",
        "stage 34 of 39, Attack's targets left: ",
        "stage 35 of 39, Ember on one foe: ",
        "Dorn's spell on one foe: foe slot 1",
        "stage 36 of 39, the next column: ",
        "the cursor from foe slot 1 to foe slot 2",
        "stage 37 of 39, the column before: ",
        "the cursor from foe slot 2 back to foe slot 1",
        "Battle: Dorn orders command 13 on 1 target",
        "stage 38 of 39, Ember ordered: ",
        "stage 39 of 39, battle: ",
        "a battle won (battles won: 1",
        "39 of 39 stages reached",
        " 0 exceptions",
    };
    EXPECT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The decide on the empty candidate list is refused (a warning), and it changed nothing: the ring is the
    // one change the slots show.
    EXPECT_NE(printed.find("BattleCommandMenu: command 10 refused: the candidate list chose no entry"),
              std::string::npos)
        << printed;
    EXPECT_EQ(printed.find("slot 1 Copper Ring"), std::string::npos) << printed;
    // The tonic and the spells ordered are played in the battle.
    EXPECT_NE(printed.find("Battle: Brann plays command 0 through ItemCommandTask"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("Battle: Dorn plays command 7"), std::string::npos) << printed;
}

}  // namespace
