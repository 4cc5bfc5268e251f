// The Ember Alchemist on the Lantern Shrine's first floor (`ember_alchemist.txt`, `stages ember-alchemist`):
// the alchemist's event starts formation 1660, whose foe tests one brew a turn: the Leaden Draught sets a
// member's HP to 13, the Ember Brew gives him back 25 of the 30 MP the draught cost, the Iron Tincture raises
// his defence by 20, the Quicksilver Draught his attack by a roll of 5 to 10 and the Kindling Salts it by
// modifier group 100's 5, and the Transmutation Flask trades his HP and MP with a member's; the battle won
// brings the return event's line.
#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(EmberAlchemistPlayTest, EachBrewChangesWhatItNamesOnTheUnitItAimsAt) {
    testing_support::TempFolder temp{"kestrel-ember-alchemist"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("ember_alchemist.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 8 of 16, the shrine: ",
        "[General] Event 'shrine_alchemist' started",
        "[General] Event: a fixed battle with formation 1660 starts at tile (5, 8)",
        "kestrel: stage 9 of 16, the Ember Alchemist: ",
        "Battle: a foe plays command 1660 through",
        "kestrel: stage 10 of 16, the leaden draught: ",
        "Battle: a foe plays command 1661 through",
        "kestrel: stage 11 of 16, the ember brew: ",
        "Battle: a foe plays command 1662 through",
        "kestrel: stage 12 of 16, the iron tincture: ",
        "Battle: a foe plays command 1664 through",
        "kestrel: stage 13 of 16, the quicksilver draught: ",
        "Battle: a foe plays command 1665 through",
        "kestrel: stage 14 of 16, the kindling salts: ",
        "Battle: a foe plays command 1666 through",
        "kestrel: stage 15 of 16, the transmutation flask: ",
        "[General] Event 'shrine_alchemist_won' started",
        "[General] Message field.alchemist.spent: The alchemist's flasks lie empty.",
        "kestrel: stage 16 of 16, the alchemist's flasks empty: ",
        "kestrel: playthrough: 16 of 16 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The stage facts: what each brew changed, by its own figures.
    for (
        const char* fact : {
            R"(the Leaden Draught \(command 1660\) set (Ada|Brann|Cela|Dorn)'s HP \d+ -> 13/\d+)",
            R"(the Ember Brew \(command 1661\) gave Ember Alchemist MP back: 30 -> 55/60)",
            R"(the Iron Tincture \(command 1662\) raised Ember Alchemist's defence (\d+) -> \d+)",
            R"(the Quicksilver Draught \(command 1664\) raised Ember Alchemist's attack \d+ -> \d+ \(a roll of ([5-9]|10)\))",
            R"(the Kindling Salts \(command 1665\) raised Ember Alchemist's attack \d+ -> \d+ by modifier group 100's rows)",
            R"(the Transmutation Flask \(command 1666\) traded Ember Alchemist's \d+ HP and \d+ MP for (Ada|Brann|Cela|Dorn)'s \d+ HP and \d+ MP)",
        })
        EXPECT_TRUE(std::regex_search(printed, std::regex(fact))) << fact << "\n" << printed;
    std::smatch match;
    ASSERT_TRUE(std::regex_search(printed, match, std::regex(R"(defence (\d+) -> (\d+))"))) << printed;
    EXPECT_EQ(std::stoi(match[2].str()), std::stoi(match[1].str()) + 20);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
