// The chorus-master's rehearsal (`shrine_choir.txt`, `stages shrine-choir`): Hesper on the Lantern Shrine's
// first floor welcomes the party with the lantern's swell, tries three voices in the party's places, writes
// five names in her roll, has each voice sing the verses and the guests the refrain on the shrine's two
// channels under her lantern, keeps a hush of a map integer's milliseconds with the music hushed, whispers a
// rumour, relights the candles with a chime and walks the party in the order her stash holds before it lines
// up as it came.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(ShrineChoirPlayTest, EachCommandOfTheRehearsalLeavesItsMarkOnTheParty) {
    testing_support::TempFolder temp{"kestrel-shrine-choir"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("shrine_choir.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 8 of 21, the shrine: ",
             "[General] Event 'shrine_choir' started",
             // The welcome waits for the swell as well as for the player.
             "kestrel: stage 9 of 21, the chorus-master: ",
             "music 33 playing on channel 1",
             "kestrel: stage 10 of 21, the first notes: ",
             "the swell over, channel 1 silent; Ada (1) at place 0, level 1; Mossa the Herbalist (9) at "
             "place 1, "
             "level 2; Garrick (10) at place 2, level 1; Halvard the Veteran (11) at place 3, level 3; Brann "
             "(2) "
             "in reserve",
             "kestrel: stage 12 of 21, the roll's first name: ",
             "the chimes rung out, channel sound 0 free; the name entry \"New name (up to 12 letters)\" is "
             "open on "
             "\"Dorn\"",
             // The names confirmed as they stood; Rook, made owned by his entry, signed on in reserve.
             "kestrel: stage 13 of 21, the choir gathered: ",
             "Dorn (4) at place 3, row 1",
             "Garrick (10) in reserve, level 1; Halvard the Veteran (11) in reserve, level 3; Rook (12) in "
             "reserve",
             // Each verse's voices in turn: the last on each channel is the one who sings on.
             "[General] Performance: kind 0 by character instance 1 on channel 1",
             "kestrel: stage 14 of 21, the first verse: ",
             "[General] Performance: kind 2 by character instance 1 on channel 1",
             "kestrel: stage 15 of 21, the second verse: ",
             "[General] Performance: kind 3 by character instance",
             "kestrel: stage 16 of 21, the refrain: ",
             "[General] Performance: channel 1 stopped",
             "[General] Performance: channel 2 stopped",
             "[General] Screen fade: FadeOutAndIn over 1 s",
             "kestrel: stage 17 of 21, the hymn's end: ",
             "no spotlight, channel 1 silent, channel 2 silent",
             "kestrel: stage 18 of 21, the hush: ",
             // The music hushed to a fifth of the player's volume while the hush lasts, and back after it.
             "the music at 0.10, a fifth of the player's 0.50; a hush of map integer 7's 1500 milliseconds, "
             "then \"They say",
             // The stash's order, its row for the third place and its leader slot, then the party as it came.
             "kestrel: stage 19 of 21, the procession: ",
             // The candles relit with the chime on the first sound channel.
             "the music back at 0.50; sound effect 103 ringing on the first channel 1; Brann (2) at place 0, "
             "row 0, level 1, 93/95 HP; Ada (1) at place 1, "
             "row 1, level 1, 119/120 HP; "
             "Cela (3) at place 2, row 1, level 2, 85/91 HP; Dorn (4) at place 3, row 1, level 2, 77/85 HP; "
             "the "
             "location's leader slot 0",
             "kestrel: stage 20 of 21, the chorus-master's farewell: ",
             "Ada (1) at place 0, row 0, level 1, 119/120 HP; Brann (2) at place 1, row 1, level 1, 93/95 "
             "HP; "
             "Cela (3) at place 2, row 2, level 2, 85/91 HP; Dorn (4) at place 3, row 1, level 2, 77/85 HP; "
             "the "
             "location's leader slot -1; map integers 0 to 7 all 0",
             "[General] Event 'shrine_choir' ended",
             "the rehearsal over, the first sound channel 1 silent",
             "kestrel: playthrough: 21 of 21 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    EXPECT_EQ(printed.find("ScriptException"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
}

}  // namespace
