// The armoury's weapon rack in Emberford (`armoury.txt`, `stages armoury`): its first talk lends four
// weapons, the field menu's equipment page puts one on each member, and in the practice bout (formation 1750)
// each member's strike runs the motion block its weapon's look kind picks: the sabre's (kind 4) block 39, the
// rapier's (kind 5) block 43, the mace's (kind 6) block 47 and the axe's (kind 2) block 35; the bout won
// brings the return event's line.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(ArmouryPlayTest, EachLentWeaponStrikesInTheMotionBlockOfItsLook) {
    testing_support::TempFolder temp{"kestrel-armoury"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("armoury.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 5 of 13, the weapon rack: ",
             "[General] Event 'emberford_armoury' started",
             "kestrel: stage 6 of 13, the lent weapons: ",
             "the armourer lent Hurling Axe (item 1750), Trail Sabre (item 1751), Flicker Rapier (item "
             "1752), "
             "Drover's Mace (item 1753)",
             "[General] Equip: Ada equipped automatically: 1 Hurling Axe",
             "[General] Equip: Brann puts on Trail Sabre in slot 1",
             "[General] Equip: Cela puts on Flicker Rapier in slot 1",
             "[General] Equip: Dorn puts on Drover's Mace in slot 1",
             "kestrel: stage 7 of 13, the weapons put on: ",
             "Ada holds the Hurling Axe in the first hand (attack 20), Brann holds the Trail Sabre in the "
             "first "
             "hand (attack 20), Cela holds the Flicker Rapier in the first hand (attack 20), Dorn holds the "
             "Drover's Mace in the first hand (attack 20)",
             "[General] Event: a fixed battle with formation 1750 starts at tile (15, 12)",
             "kestrel: stage 8 of 13, the practice bout: ",
             "Straw Dummy at 60/60 HP",
             "[General] Battle: Brann plays command 14 through AttackTask",
             "kestrel: stage 9 of 13, the trail sabre: ",
             "Brann strikes with the Trail Sabre (look kind 4): motion state 39 of block 39",
             "[General] Battle: Cela plays command 14 through AttackTask",
             "kestrel: stage 10 of 13, the flicker rapier: ",
             "Cela strikes with the Flicker Rapier (look kind 5): motion state 43 of block 43",
             "[General] Battle: Dorn plays command 14 through AttackTask",
             "kestrel: stage 11 of 13, the drover's mace: ",
             "Dorn strikes with the Drover's Mace (look kind 6): motion state 47 of block 47",
             "[General] Battle: Ada plays command 14 through AttackTask",
             "kestrel: stage 12 of 13, the hurling axe: ",
             "Ada strikes with the Hurling Axe (look kind 2): motion state 35 of block 35",
             "kestrel: stage 13 of 13, the armourer's praise: ",
             "field.armoury.won",
             "kestrel: playthrough: 13 of 13 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << line << "\n"
                                            << printed;
        at = found + 1;
    }
}

}  // namespace
