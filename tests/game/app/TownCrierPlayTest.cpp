// The town crier's festival day in Emberford (`town_crier.txt`, `stages town-crier`): his event plays the
// festival tune quick on music channel 0 and holds it while his bell and the hall's door sound, sets the
// race's countdown, holds it, runs it, keeps its seconds and sets it again from them, sends Cela to the
// reserve and Dorn out of the party while Brann leads, costs every member 10 HP, knocks Dorn out and lifts
// him (the cheer for a party all down leaves him so, the salts do not), draws a lot, and at the end puts the
// party (places, rows and HP), the countdown and the town's music back as they were. In the evening he shows
// the Lantern Walk's programme (guide 2, paged and closed by keys) and runs the walk's countdown with its
// seconds kept while it runs; the event's name entry takes Brann's festival name typed by keys, and at night
// his everyday name is written back and nothing of the evening is left.
#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(TownCrierPlayTest, TheFestivalPlaysMusicACountdownAndAParadeAndPutsEverythingBack) {
    testing_support::TempFolder temp{"kestrel-town-crier"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("town_crier.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 4 of 26, opening scene: ",
             "[General] Event 'emberford_crier' started",
             "kestrel: stage 5 of 26, the town crier: ",
             "[General] Event music: music 105 on channel 0 (handle ",
             "kestrel: stage 6 of 26, the festival tune: ",
             "[General] Event music: channel 0 suspended",
             "kestrel: stage 7 of 26, the crier's bell: ",
             "[General] Event music: channel 0 resumed",
             "kestrel: stage 8 of 26, the race's sandglass: ",
             "kestrel: stage 9 of 26, the race: ",
             "kestrel: stage 10 of 26, the parade: ",
             "[General] Party: Dorn (character 4) joins at place 3, row 1, level 1",
             "kestrel: stage 11 of 26, the tug-of-war: ",
             "kestrel: stage 12 of 26, the fall: ",
             "kestrel: stage 13 of 26, the cheer: ",
             "kestrel: stage 14 of 26, the salts: ",
             "kestrel: stage 15 of 26, the prize's lot: ",
             "[General] Event music: music 105 on channel 0 from its beginning",
             "[General] Event music: channel 0 stopped",
             "[General] Event music: music 70 on channel 0 (handle ",
             "kestrel: stage 16 of 26, the festival's end: ",
             "kestrel: stage 17 of 26, the evening: ",
             "[General] Guide window: \"The Lantern Walk\", page 1 of 2: ",
             "kestrel: stage 18 of 26, the Lantern Walk's programme: ",
             "[General] Guide window: \"The Lantern Walk\", page 2 of 2: ",
             "[General] Guide window: guide 2 closed",
             "kestrel: stage 19 of 26, the Lantern Walk: ",
             "kestrel: stage 20 of 26, the lantern's name: ",
             "kestrel: stage 21 of 26, the name entry: ",
             "kestrel: stage 22 of 26, the festival name: ",
             "kestrel: stage 23 of 26, the lantern named: ",
             "kestrel: stage 24 of 26, the paint wiped: ",
             "kestrel: stage 25 of 26, the everyday name: ",
             "kestrel: stage 26 of 26, the night: ",
             "kestrel: playthrough: 26 of 26 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The bell rings on a handle kept in the event's local, and the door on channel sound 0.
    EXPECT_TRUE(std::regex_search(
        printed,
        std::regex(
            R"(the bell's handle [1-9][0-9]* in local 0 \(ringing\), channel sound 0 plays sound 14)")))
        << printed;
    // The countdown is held at most at its minute, then set again from the whole seconds kept.
    EXPECT_TRUE(
        std::regex_search(printed, std::regex(R"(the race's countdown is held at (59|60) s of 60 s)")))
        << printed;
    EXPECT_TRUE(std::regex_search(
        printed, std::regex(R"(the race runs again from the (59|60) s kept in script integer 2)")))
        << printed;
    // Brann leads two places while Cela and Dorn are away; then each member pays 10 HP.
    EXPECT_NE(printed.find("formation Brann row 1, Ada row 1, -, -"), std::string::npos) << printed;
    EXPECT_NE(printed.find("party: Ada 110/120 HP, Brann 85/95 HP, Cela 75/85 HP, Dorn 70/80 HP"),
              std::string::npos)
        << printed;
    // Dorn is knocked out; the cheer for a party all down leaves him so, the salts lift him at 1 HP.
    EXPECT_NE(printed.find("Dorn is knocked out (condition 1) at 70/80 HP"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Dorn is still down at 70/80 HP"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Dorn is up again at 1/80 HP"), std::string::npos) << printed;
    EXPECT_TRUE(std::regex_search(printed, std::regex(R"(the lot drawn is [1-6] of 1 to 6 \(local 1\))")))
        << printed;
    // Everything as it was: Cela back in her second row, every member at full HP.
    EXPECT_NE(
        printed.find("no countdown; formation Ada row 1, Brann row 1, Cela row 2, Dorn row 1; party: Ada "
                     "120/120 HP, Brann 95/95 HP, Cela 85/85 HP, Dorn 80/80 HP"),
        std::string::npos)
        << printed;
    // The evening's walk: the seconds chalked while the glass runs, then the glass and the board cleared.
    EXPECT_TRUE(std::regex_search(
        printed,
        std::regex(
            R"(the Lantern Walk runs: (44|45) s of 45 s chalked in script integer 2, the glass not held)")))
        << printed;
    // The event's rename: the entry opens on Brann's name, the typed name is confirmed and worn, then written
    // back; at night the party is as the crier found it.
    EXPECT_NE(printed.find("the name entry \"New name (up to 12 letters)\" is open on \"Brann\""),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("party Ada, Brannlight, Cela, Dorn"), std::string::npos) << printed;
    EXPECT_NE(
        printed.find("the programme closed, no countdown, script integer 2 at 0; formation Ada row 1, Brann "
                     "row 1, Cela row 2, Dorn row 1; party: Ada 120/120 HP, Brann 95/95 HP, Cela 85/85 HP, "
                     "Dorn 80/80 HP"),
        std::string::npos)
        << printed;
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_crier' started"), 1u);
    EXPECT_EQ(printed.find("has no handler for the command"), std::string::npos) << printed;
    EXPECT_NE(printed.find("0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
