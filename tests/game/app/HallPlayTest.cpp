// Emberford's adventurers' hall (`adventurers_hall.txt`, `stages hall`): the keeper's event runs the party
// membership commands through the shared command table, one group of hirelings a line: joins into the free
// place and into the reserve, steps back to the reserve, the back row, leaves with and without the gear worn,
// the apprentices started over, the veterans come back, the minstrels in the hall's spotlight and playing
// through the performance commands, and Ada back in her place; every hireling is gone again and the party and
// its bag are as they came.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(HallPlayTest, TheKeeperPresentsTheHirelingsWhoJoinWaitInReserveAndLeave) {
    testing_support::TempFolder temp{"kestrel-hall"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("adventurers_hall.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto lines = {
        "kestrel: stage 5 of 20, the adventurers' hall: ",
        "from map 1 (emberford) at tile (20, 8) facing 2",
        "[General] Event 'emberford_hall' started",
        "kestrel: stage 6 of 20, the keeper's welcome: ",
        // Ada's place goes to the first hireling; the others find no free place.
        "[General] Party: Tessa the Spearwoman (character 15) joins at place 0, row 1, level 3",
        "[General] Party: Hobb the Porter (character 16) joins, in reserve, level 3",
        "[General] Party: Fenn the Bowyer (character 30) joins, in reserve, level 3",
        "kestrel: stage 7 of 20, the first hirelings: ",
        "Ada (1) in reserve, level 1, 120/120 HP; Tessa the Spearwoman (15) at place 0, row 1, level 3",
        "kestrel: stage 8 of 20, the spearwoman: ",
        "Tessa the Spearwoman (15) at place 0, row 2, level 3, 90/106 HP; "
        "items: Herb Tonic x5, Bronze Sword x1, Hunting Knife x1, Leather Vest x3, Copper Ring x1",
        "kestrel: stage 9 of 20, the apprentices: ",
        "kestrel: stage 10 of 20, the apprentices start over: ",
        "Kit the Apprentice (17) in reserve, level 3, 106/106 HP; Kat the Apprentice (18) in reserve, level "
        "3",
        // They take their vests with them.
        "kestrel: stage 11 of 20, the first hirelings paid off: ",
        "Tessa the Spearwoman (15) gone, level 3",
        "items: Herb Tonic x5, Bronze Sword x1, Hunting Knife x1, Copper Ring x1",
        "[General] Party: Marlow the Old Hand (character 29) joins at place 0, row 1, level 3",
        "kestrel: stage 12 of 20, the veterans: ",
        "kestrel: stage 13 of 20, the veterans on the road: ",
        "Marlow the Old Hand (29) gone, level 3; Corwin the Wanderer (33) gone, level 1; "
        "items: Herb Tonic x5, Bronze Sword x1, Hunting Knife x1, Copper Ring x1",
        // Back from the road, the veterans keep their levels and wear their vests again.
        "[General] Party: Marlow the Old Hand (character 29) joins at place 0, row 1, level 3",
        "[General] Party: Corwin the Wanderer (character 33) joins, in reserve, level 1",
        "kestrel: stage 14 of 20, the veterans back: ",
        "items: Herb Tonic x5, Bronze Sword x1, Hunting Knife x1, Leather Vest x2, Copper Ring x1",
        "[General] Spotlight: character instance 13 featured",
        "kestrel: stage 15 of 20, the minstrels: ",
        "Wynn the Minstrel (13) at place 0, row 1, level 3",
        "the spotlight features character instance 13, Wynn",
        // The hall's band first, then the minstrels, all on the first channel; then the spotlight moves on.
        "[General] Spotlight: character instance 13 no longer featured",
        "[General] Spotlight: character instance 12 featured",
        "[General] Performance: kind 4 by character instance 0 on channel 1",
        "[General] Performance: kind 0 by character instance 13 on channel 1",
        "[General] Performance: kind 2 by character instance 12 on channel 1",
        "kestrel: stage 16 of 20, the minstrels' tune: ",
        "the spotlight features character instance 12, Wilda, who plays on channel 1",
        // The party joins in: the four in chorus and Brann's verse, Cela in the spotlight.
        "[General] Spotlight: character instance 12 no longer featured",
        "[General] Spotlight: character instance 3 featured",
        "[General] Performance: kind 3 by character instance 1 on channel 1",
        "[General] Performance: kind 3 by character instance 4 on channel 1",
        "[General] Performance: kind 1 by character instance 2 on channel 1",
        "kestrel: stage 17 of 20, the party's chorus: ",
        "the spotlight features character instance 3, Cela; Brann (instance 2) plays last on channel 1",
        "[General] Performance: channel 1 stopped",
        "[General] Spotlight: character instance 3 no longer featured",
        // The townsfolk sing on both channels: Tam and Iola on the second.
        "[General] Performance: kind 1 by character instance 14 on channel 1",
        "[General] Performance: kind 3 by character instance 15 on channel 2",
        "[General] Performance: kind 3 by character instance 16 on channel 2",
        "kestrel: stage 18 of 20, the townsfolk on the roll: ",
        "Ada (1) at place 0, row 1, level 1, 120/120 HP; Elder Maren (5) in reserve",
        "the Elder (instance 14) sings on channel 1, Iola (instance 16) last on channel 2",
        "[General] Performance: channel 1 stopped",
        "[General] Performance: channel 2 stopped",
        "kestrel: stage 19 of 20, the keeper's farewell: ",
        "[General] Event 'emberford_hall' ended",
        "kestrel: stage 20 of 20, the hall's doors closed: ",
        "party: Ada 120/120 HP, Brann 95/95 HP, Cela 85/85 HP, Dorn 80/80 HP; "
        "items: Herb Tonic x5, Bronze Sword x1, Hunting Knife x1, Copper Ring x1",
        "kestrel: playthrough: 20 of 20 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, lines)) << printed;
    // Every join of a newcomer is told once; the keeper's event runs once, and nothing failed.
    EXPECT_EQ(play_script::CountOf(printed, "(character 15) joins"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "(character 17) joins"), 2u);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_hall' started"), 1u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
