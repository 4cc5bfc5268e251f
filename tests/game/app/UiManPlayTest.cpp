// The viewer set's music player left to run (`uiman_music_player.txt`, `stages uiman-music`): switched to
// play all, the battle track, the list's last, fades down over its last five seconds, ends, and after the
// wait the player goes round to the first track by itself, the cursor following; decide pauses it and
// cancel leaves for the title. The player's walking scene (`uiman_walkers.txt`, `stages uiman-walkers`):
// while the town track plays, the digit keys 7, 8 and 4 each send in one walker, who meets the leader in the
// key's routines: jumping over it, changing places with it, looking back at it.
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

TEST(UiManPlayTest, PlayAllFadesTheLastTrackEndsItAndGoesRoundToTheFirst) {
    testing_support::TempFolder temp{"kestrel-uiman-music"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("uiman_music_player.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 3 of 10, the music player: ",
        "4 tracks: \"Title Theme\" 125 s, \"Emberford\" 90 s, \"Mistwood Road\" 90 s, \"Battle\" 75 s; "
        "play mode repeat one",
        "kestrel: stage 4 of 10, play all: ",
        "kestrel: stage 5 of 10, the last track: ",
        "row 3 \"Battle\" (music 72), 0.0 s of 75 s played, at level 0.50, its fade due at 70 s",
        "kestrel: stage 6 of 10, fading: ",
        "kestrel: stage 7 of 10, the track ended: ",
        "row 3 \"Battle\" ended, its time back at 0.0 s; the player waits 2 s",
        "kestrel: stage 8 of 10, gone round: ",
        "row 0 \"Title Theme\" (music 69), 0.0 s of 125 s played, the cursor on row 0",
        "kestrel: stage 9 of 10, paused: ",
        "kestrel: stage 10 of 10, the title again: ",
        "kestrel: playthrough: 10 of 10 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The fade runs after the fade's start and brings the level down; the track ends only after it.
    std::smatch match;
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(
            R"(fading: frame (\d+): row 3 "Battle" \(music 72\), 7[0-4]\.\d s of 75 s played, its level down from 0\.50 to 0\.(\d\d))")))
        << printed;
    EXPECT_LE(std::stoi(match[2].str()), 25) << printed;
    const int fading = std::stoi(match[1].str());
    ASSERT_TRUE(std::regex_search(printed, match, std::regex(R"(the track ended: frame (\d+):)"))) << printed;
    const int ended = std::stoi(match[1].str());
    ASSERT_TRUE(std::regex_search(printed, match, std::regex(R"(gone round: frame (\d+):)"))) << printed;
    const int round = std::stoi(match[1].str());
    // At 60 frames a second: the rest of the five seconds' fade, then the two seconds' wait.
    EXPECT_GT(ended, fading);
    EXPECT_LE(ended - fading, 5 * 60 + 1);
    EXPECT_GE(round - ended, 2 * 60 - 1);
    EXPECT_LE(round - ended, 2 * 60 + 1);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

TEST(UiManPlayTest, TheDigitKeysWalkersJumpOverChangePlacesWithAndLookBackAtTheLeader) {
    testing_support::TempFolder temp{"kestrel-uiman-walkers"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("uiman_walkers.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 4 of 9, the town track: ",
             "row 1 \"Emberford\" (music 70)",
             "kestrel: stage 5 of 9, jumped over: ",
             "the walker in routine 3 (pair 3/4) met the leader and walks on",
             "kestrel: stage 6 of 9, the jump's walker gone: ",
             "kestrel: stage 7 of 9, changed places: ",
             "the walker in routine 4 (pair 4/5) met the leader and walks on",
             "kestrel: stage 8 of 9, the change's walker gone: ",
             "kestrel: stage 9 of 9, looked back: ",
             "the walker in routine 2 (pair 2/1) met the leader and walks on",
             "kestrel: playthrough: 9 of 9 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The leader answers each walker in the key's own answer while the walker is on screen.
    EXPECT_NE(printed.find("(pair 3/4) met the leader and walks on at x 960, the leader in state 4"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("(pair 4/5) met the leader and walks on at x 960, the leader in state 5"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
