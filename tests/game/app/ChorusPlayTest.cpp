// The shrine chorus on the Lantern Shrine's first floor (`shrine_chorus.txt`, `stages shrine-chorus`): the
// chorus lantern's event starts formation 1640; its battle event sings three verses over the party, each note
// (a party effect) played on every member but Ada, the song's leader: the first verse's
// on all three at once, the later verses' on two at once and on the third once the battle has settled; the
// battle won brings the return event's line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(ChorusPlayTest, EachVersePlaysItsNotesOnTheSingersInTurnAndTheBattleIsWon) {
    testing_support::TempFolder temp{"kestrel-shrine-chorus"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("shrine_chorus.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 8 of 14, the shrine: ",
        "[General] Event 'shrine_chorus' started",
        "[General] Event: a fixed battle with formation 1640 starts at tile (9, 7)",
        "kestrel: stage 9 of 14, the chorus lantern: ",
        // The first verse: each note on the three singers at once.
        "[General] Battle: effect 2900 plays on Brann (no effect record",
        "[General] Battle: effect 2900 plays on Cela (no effect record",
        "[General] Battle: effect 2900 plays on Dorn (no effect record",
        "[General] Battle: effect 2902 plays on Brann (no effect record",
        "[General] Battle: effect 2907 plays on Dorn (no effect record",
        "[General] Message battle.chorus.first: ",
        "kestrel: stage 10 of 14, the first verse: ",
        // The later verses: two singers, then the third once the battle has settled, then the next note.
        "[General] Battle: effect 2908 plays on Brann (no effect record",
        "[General] Battle: effect 2908 plays on Cela (no effect record",
        "[General] Battle: effect 2908 plays on Dorn (no effect record",
        "[General] Battle: effect 2910 plays on Brann (no effect record",
        "[General] Battle: effect 2910 plays on Dorn (no effect record",
        "[General] Message battle.chorus.second: ",
        "kestrel: stage 11 of 14, the second verse: ",
        "[General] Battle: effect 2911 plays on Brann (no effect record",
        "[General] Battle: effect 2911 plays on Dorn (no effect record",
        "[General] Battle: effect 2913 plays on Brann (no effect record",
        "[General] Battle: effect 2913 plays on Dorn (no effect record",
        "[General] Message battle.chorus.third: ",
        "kestrel: stage 12 of 14, the third verse: ",
        // The coda: the note on two singers at once, then the third.
        "[General] Battle: effect 2909 plays on Brann (no effect record",
        "[General] Battle: effect 2909 plays on Cela (no effect record",
        "[General] Battle: effect 2909 plays on Dorn (no effect record",
        "[General] Message battle.chorus.last: ",
        "kestrel: stage 13 of 14, the coda: ",
        "[General] Event 'shrine_chorus_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.chorus.hushed: The chorus lantern",
        "kestrel: stage 14 of 14, the chorus lantern dimmed: ",
        "kestrel: playthrough: 14 of 14 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // No note is sung on the leader; the sample gives the notes no effect records, and the log says so.
    EXPECT_EQ(play_script::CountOf(printed, "plays on Ada"), 0u);
    for (const char* note : {"2900", "2902", "2907", "2908", "2909", "2910", "2911", "2913"})
        EXPECT_EQ(play_script::CountOf(printed, std::string("Battle: effect ") + note + " plays on "), 3u)
            << note;
}

}  // namespace
