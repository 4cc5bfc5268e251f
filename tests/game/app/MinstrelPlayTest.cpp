// Wynn the minstrel on the Lantern Shrine's first floor (`minstrel_ballads.txt`, `stages minstrel-ballads`):
// Wynn, the special member, sings with the party in Dorn's place, and the member command page judges his
// categories by their lists of entries for him rather than by the command rules: his Arts (the arts of the
// members in the formation) and his Ballads (the songs of the Ballads' carriers, his own) are offered, his
// Magic, whose list holds nothing for him, is held back; his Ballads list his songs. His second talk gives
// Dorn his place back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(MinstrelPlayTest, TheCommandPageOffersWynnTheCategoriesWhoseEntryListsForHimHoldEntries) {
    testing_support::TempFolder temp{"kestrel-minstrel"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("minstrel_ballads.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 9 of 15, the minstrel: ",
        "map 3 (lantern_shrine_1f) at tile (11, 6) facing 4",
        "[General] Event 'shrine_minstrel' started",
        "[General] Message field.minstrel.greet: Wynn the minstrel tunes his lute",
        "[General] Party: Wynn the Minstrel (character 13) joins at place 3",
        "kestrel: stage 10 of 15, Wynn joins: ",
        "party: Ada 119/120 HP, Brann 93/95 HP, Cela 85/91 HP, Wynn the Minstrel 90/106 HP",
        "kestrel: stage 11 of 15, Ada's command page: ",
        "the command page on Ada: command 12 offered",
        // The special member's rows follow his lists: the formation's arts and his songs hold entries, the
        // Magic list names no entries for him.
        "kestrel: stage 12 of 15, his command page: ",
        "the command page on Wynn the Minstrel: command 12 offered, command 13 held back, command 1571 "
        "offered",
        // His Ballads list his songs: the Hearth Ballad, which the field can use, and the Jeering Verse, a
        // strike, greyed.
        "kestrel: stage 13 of 15, his ballads: ",
        "command 1571 lists ability 1571, ability 1572 (greyed)",
        "kestrel: stage 14 of 15, the menu closed: ",
        "[General] Party: Dorn (character 4) joins at place 3",
        "[General] Message field.minstrel.farewell: Wynn slings his lute",
        "kestrel: stage 15 of 15, Wynn's farewell: ",
        "Wynn gone; party: Ada 119/120 HP, Brann 93/95 HP, Cela 85/91 HP, Dorn 77/85 HP",
        "kestrel: playthrough: 15 of 15 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // Each talk runs the event once, Wynn joins once, and nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_minstrel' started"), 2u);
    EXPECT_EQ(play_script::CountOf(printed, "Wynn the Minstrel (character 13) joins"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
