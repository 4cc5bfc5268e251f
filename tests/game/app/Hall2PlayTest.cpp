// The adventurers' hall's evening roll (`adventurers_hall_2.txt`, `stages hall-evening`): the roll book's
// event runs the party membership commands of the last hirelings through the shared command table: a
// newcomer never owned is made owned by the name entry and joins into the free place fitted out and healed,
// the others join into the reserve, a veteran among them; a reserve member takes a freed place again, and all
// four leave without their gear; the party is as it came.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(Hall2PlayTest, TheLastHirelingsSignOnTakeTheFrontInTurnAndLeave) {
    testing_support::TempFolder temp{"kestrel-hall-evening"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("adventurers_hall_2.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto lines = {
        "kestrel: stage 5 of 14, the hall's roll book: ",
        "from map 1 (emberford) at tile (20, 7) facing 2",
        "[General] Event 'emberford_hall_evening' started",
        "kestrel: stage 6 of 14, the evening roll opened: ",
        "kestrel: stage 7 of 14, the newcomer at the door: ",
        "character 12 not owned",
        // The entry makes him owned, not joined, at the party's level; the name is taken as it opened.
        "kestrel: stage 8 of 14, the newcomer's name entry: ",
        "is open on \"Rook\"; Rook (12) gone, level 1",
        "kestrel: stage 9 of 14, the newcomer's name confirmed: ",
        // Rook is marked joined before his join, so it is not told; the others find no free place.
        "[General] Party: Brisk the Scout (character 8) joins, in reserve, level 3",
        "[General] Party: Mossa the Herbalist (character 9) joins, in reserve, level 2",
        "[General] Party: Halvard the Veteran (character 11) joins, in reserve, level 3",
        "kestrel: stage 10 of 14, the evening's hands: ",
        "Ada (1) in reserve, level 1; Rook (12) at place 0, level 3; Brisk the Scout (8) in reserve, level "
        "3; "
        "Mossa the Herbalist (9) in reserve, level 2; Halvard the Veteran (11) in reserve, level 3",
        // A member in reserve takes the freed place again on a second join.
        "kestrel: stage 11 of 14, Brisk at the front: ",
        "Brisk the Scout (8) at place 0, level 3; Rook (12) in reserve, level 3",
        "kestrel: stage 12 of 14, Ada back in her place: ",
        "Ada (1) at place 0, level 1; Brisk the Scout (8) in reserve, level 3",
        "kestrel: stage 13 of 14, the roll book closed: ",
        "Brisk the Scout (8) gone, level 3; Mossa the Herbalist (9) gone, level 2; Halvard the Veteran (11) "
        "gone, level 3; Rook (12) gone, level 3",
        "[General] Event 'emberford_hall_evening' ended",
        "kestrel: stage 14 of 14, the evening over: ",
        // They leave wearing their vests, which stay on the party's list.
        "party: Ada 120/120 HP, Brann 95/95 HP, Cela 85/85 HP, Dorn 80/80 HP; "
        "items: Herb Tonic x5, Bronze Sword x1, Hunting Knife x1, Leather Vest x4, Copper Ring x1",
        "kestrel: playthrough: 14 of 14 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, lines)) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "(character 8) joins"), 1u);
    // Each leaves from the reserve, which the leave tells.
    EXPECT_EQ(play_script::CountOf(printed, "left the party from no place of the active formation"), 4u);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_hall_evening' started"), 1u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
