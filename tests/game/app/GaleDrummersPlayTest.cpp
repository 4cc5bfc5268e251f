// The Gale Drummer on Emberford's east side (`gale_drummers.txt`, `stages gale-drummers`): the spot's event
// starts formation 740; each of the drummer's beats lays one condition on a member, which holds and wears
// off by itself (the marks 669, 670, 656, 623 and 662, the chance answer 629, the transformation 616 with
// its form's side pattern, the thunder's hold 660, the time limit 621, which a new game's member has no time
// for, the block chance 618, the own trick 620, whose member plays Kiln Warmth on itself, and the random
// choosing 630, one strike a turn); its Whirlwind Roll sweeps it out of play and back (659), its Draining
// Roll drains its own HP (627), its last roll
// vanishes it (628: HP and MP 0, its body hidden), which wins the battle, and the return event's line shows.
#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <sstream>
#include <string>
#include <utility>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(GaleDrummersPlayTest, EachBeatLaysItsConditionWhichWearsOffAndTheLastRollVanishesTheDrummer) {
    testing_support::TempFolder temp{"kestrel-gale-drummers"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("gale_drummers.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 5 of 22, the drummer's spot: ",
             "map 1 (emberford) at tile (20, 9) facing 8",
             "[General] Event 'emberford_gale' started",
             "[General] Message field.gale.wakes: A Gale Drummer steps out of the wind",
             "[General] Event: a fixed battle with formation 740 starts at tile (19, 9)",
             "kestrel: stage 6 of 22, the Gale Drummer: ",
             "Gale Drummer at 900/900 HP",
             "kestrel: stage 7 of 22, the marking beat: ",
             "kestrel: stage 8 of 22, the hollow beat: ",
             "kestrel: stage 9 of 22, the drum roll: ",
             "kestrel: stage 10 of 22, the calling beat: ",
             "kestrel: stage 11 of 22, the lulling beat: ",
             "kestrel: stage 12 of 22, the doubting beat: ",
             "kestrel: stage 13 of 22, the changeling beat: ",
             "takes the form of monster 740 (Gale Drummer), choosing through the form's pattern: yes; worn "
             "off "
             "again: ",
             "kestrel: stage 14 of 22, the whirlwind roll: ",
             "condition 659 on the drummer: Gale Drummer at ",
             "swept out of play: busy yes, its body hidden; worn off again: its body shown again, busy no",
             "kestrel: stage 15 of 22, the thunder beat: ",
             "kestrel: stage 16 of 22, the hourglass beat: ",
             "kestrel: stage 17 of 22, the shield roll: ",
             "kestrel: stage 18 of 22, the draining roll: ",
             "condition 627 on the drummer: busy yes, its HP drained every ",
             "kestrel: stage 19 of 22, the echoing beat: ",
             "given command 620 to play on itself; worn off again; it played command 620 on itself while it "
             "held",
             "kestrel: stage 20 of 22, the scattering beat: ",
             "choosing its commands at random: yes; worn off again: choosing at random no more",
             "kestrel: stage 21 of 22, the vanishing roll: ",
             "condition 628 on the drummer: Gale Drummer at 0/900 HP, MP 0, its body hidden",
             "[General] Event 'emberford_gale_won' started",
             "[General] Event: the fixed battle was won",
             "[General] Message field.gale.quiet: The drumming fades into the breeze.",
             "kestrel: stage 22 of 22, the drumming faded: ",
             "kestrel: playthrough: 22 of 22 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // Each beat played before its stage.
    for (const auto& [command, stage] : {
             std::pair{"command 740 ", "stage 7 of 22"},
             std::pair{"command 741 ", "stage 8 of 22"},
             std::pair{"command 742 ", "stage 9 of 22"},
             std::pair{"command 743 ", "stage 10 of 22"},
             std::pair{"command 744 ", "stage 11 of 22"},
             std::pair{"command 745 ", "stage 12 of 22"},
             std::pair{"command 749 ", "stage 13 of 22"},
             std::pair{"command 750 ", "stage 14 of 22"},
             std::pair{"command 751 ", "stage 15 of 22"},
             std::pair{"command 746 ", "stage 16 of 22"},
             std::pair{"command 747 ", "stage 17 of 22"},
             std::pair{"command 752 ", "stage 18 of 22"},
             std::pair{"command 754 ", "stage 19 of 22"},
             std::pair{"command 753 ", "stage 20 of 22"},
             std::pair{"command 748 ", "stage 21 of 22"},
         }) {
        const std::size_t played = printed.find(std::string("Battle: a foe plays ") + command);
        ASSERT_NE(played, std::string::npos) << command;
        EXPECT_LT(played, printed.find(std::string("kestrel: ") + stage + ",")) << command;
    }
    // Each beat's condition held by a member and worn off again while the drummer still stood.
    for (
        const char* beat : {
            R"(condition 669 on (Ada|Brann|Cela|Dorn): \1 at \d+/\d+ HP marked .*; worn off again)",
            R"(condition 670 on (Ada|Brann|Cela|Dorn): \1 at \d+/\d+ HP holds the empty echo; worn off again)",
            R"(condition 656 on (Ada|Brann|Cela|Dorn): \1 at \d+/\d+ HP holds the roll's mark; worn off again)",
            R"(condition 623 on (Ada|Brann|Cela|Dorn): \1 at \d+/\d+ HP answers every call; worn off again)",
            R"(condition 662 on (Ada|Brann|Cela|Dorn): \1 at \d+/\d+ HP lulled .*; worn off again)",
            R"(condition 629 on (Ada|Brann|Cela|Dorn): \1 at \d+/\d+ HP answers a command by a 25 in 100 chance; worn off again)",
            R"(condition 618 on (Ada|Brann|Cela|Dorn): \1 at \d+/\d+ HP blocks half the physical blows aimed at it \(50% a blow\); worn off again)",
        })
        EXPECT_TRUE(std::regex_search(printed, std::regex(beat))) << beat << "\n" << printed;
    // The time limit's member is the one whose start and run-out lines name it.
    std::smatch match;
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(R"(condition 621 on (Ada|Brann|Cela|Dorn) at \d+/\d+ HP: its time limit)")))
        << printed;
    const std::size_t limit = printed.find("Battle: " + match[1].str() + " has a time limit of 0.0 s");
    ASSERT_NE(limit, std::string::npos) << printed;
    EXPECT_NE(printed.find("Battle: " + match[1].str() + "'s time limit has run out", limit),
              std::string::npos);
    // The echo's member ordered and played the condition's command, Kiln Warmth (620), on itself.
    ASSERT_TRUE(std::regex_search(printed, match, std::regex(R"(condition 620 on (Ada|Brann|Cela|Dorn): )")))
        << printed;
    EXPECT_NE(printed.find("Battle: " + match[1].str() + " plays command 620 "), std::string::npos);
    // The scattered member's random choosing ordered one strike a turn, which played, not one every frame.
    ASSERT_TRUE(std::regex_search(printed, match, std::regex(R"(condition 630 on (Ada|Brann|Cela|Dorn): )")))
        << printed;
    const std::size_t scattered = printed.find("a foe plays command 753 ");
    const std::size_t scatteredEnd = printed.find("kestrel: stage 20 of 22,");
    const std::string during = printed.substr(scattered, scatteredEnd - scattered);
    EXPECT_LT(play_script::CountOf(during, "Battle: " + match[1].str() + " orders command "), 20u) << during;
    EXPECT_NE(during.find("Battle: " + match[1].str() + " plays command "), std::string::npos) << during;
    // Each beat once (the Hollow Beat four times, its last two the drum's rest), the battle once.
    for (const char* line :
         {"a foe plays command 740 ", "a foe plays command 742 ", "a foe plays command 746 ",
          "a foe plays command 747 ", "a foe plays command 748 ", "a foe plays command 753 ",
          "a foe plays command 754 ", "Event 'emberford_gale' started"})
        EXPECT_EQ(play_script::CountOf(printed, line), 1u) << line;
    EXPECT_EQ(play_script::CountOf(printed, "a foe plays command 741 "), 4u);
    // The drain took between 58 and 64 HP off the drummer at once, its number shown over it.
    EXPECT_TRUE(
        std::regex_search(printed, std::regex(R"(the number popup shows (5[89]|6[0-4]) over Gale Drummer)")))
        << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
