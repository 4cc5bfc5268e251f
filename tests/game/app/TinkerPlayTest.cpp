// The Shrine Tinker on the Lantern Shrine's first floor (`shrine_tinker.txt`, `stages shrine-tinker`): the
// tinker's event starts formation 1900 (her Cogwork and herself); her Oil Jinx oils one member drawn at
// random, her Cog Siphon (an effect set that picks its appliers by the target type) strikes a member and
// shares the HP it drains between her and her Cogwork, her Soot Valve blinds only the oiled member, her Clank
// Burst poisons a member, her Rust Gas stiffens every member whose stored level is below two thirds of hers,
// and the battle won brings the return event's line.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(TinkerPlayTest, TheTinkersContraptionsOilSiphonBlindPoisonAndRustAndTheBattleIsWon) {
    testing_support::TempFolder temp{"kestrel-shrine-tinker"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("shrine_tinker.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 8 of 15, the shrine: ",
        "[General] Event 'shrine_tinker' started",
        "[General] Event: a fixed battle with formation 1900 starts at tile (10, 6)",
        "kestrel: stage 9 of 15, the Shrine Tinker: ",
        "(2 foes): Cogwork at 50/50 HP, Shrine Tinker at 60/60 HP",
        "[General] Battle: a foe plays command 1901 through ",
        "kestrel: stage 10 of 15, the oil jinx: ",
        "[General] Battle: a foe plays command 1900 through ",
        "kestrel: stage 11 of 15, the cog siphon: ",
        "[General] Battle: a foe plays command 1902 through ",
        "kestrel: stage 12 of 15, the soot valve: ",
        "[General] Battle: a foe plays command 1903 through ",
        "kestrel: stage 13 of 15, the clank burst: ",
        "[General] Battle: a foe plays command 1905 through ",
        "kestrel: stage 14 of 15, the rust gas: ",
        "[General] Event 'shrine_tinker_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.tinker.packed: The tinker scribbles",
        "kestrel: stage 15 of 15, the tinker's gadgets packed: ",
        "kestrel: playthrough: 15 of 15 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The siphon's drain: the member's loss, then one healing popup of half of it over each of the two foes
    // (the Cogwork is the tinker's ally that gets its share). The lines are read one at a time: a pattern
    // over the whole output would recurse as deep as the output is long.
    std::vector<std::string> after;
    {
        const std::size_t siphon = printed.find("plays command 1900 through EffectSequenceTask\n");
        ASSERT_NE(siphon, std::string::npos) << printed;
        std::istringstream rest(printed.substr(siphon));
        for (std::string line; after.size() < 8 && std::getline(rest, line);)
            after.push_back(line);
    }
    const std::regex loss(R"(popup shows (\d+) over (Ada|Brann|Cela|Dorn) at )");
    const std::regex share(R"(popup shows (\d+) \(healing\) over (Cogwork|Shrine Tinker) at )");
    std::smatch match;
    std::size_t at = 0;
    while (at < after.size() && !std::regex_search(after[at], match, loss))
        ++at;
    ASSERT_LT(at + 2, after.size()) << printed;
    const int lost = std::stoi(match[1].str());
    // The battle keeps its results by unit, so the two shares may show in either order.
    std::vector<std::string> receivers;
    for (int shown = 0; shown < 2; ++shown) {
        ++at;
        ASSERT_TRUE(std::regex_search(after[at], match, share)) << after[at];
        receivers.push_back(match[2].str());
        EXPECT_EQ(std::stoi(match[1].str()), lost / 2) << after[at];
    }
    std::sort(receivers.begin(), receivers.end());
    EXPECT_EQ(receivers, (std::vector<std::string>{"Cogwork", "Shrine Tinker"}));
    // The oil lands on one member, and the soot blinds that member and no other.
    const std::string jinx = "the Oil Jinx (command 1901) left ";
    const std::size_t jinxAt = printed.find(jinx);
    ASSERT_NE(jinxAt, std::string::npos) << printed;
    const std::string oiled =
        printed.substr(jinxAt + jinx.size(), printed.find(' ', jinxAt + jinx.size()) - jinxAt - jinx.size());
    EXPECT_NE(printed.find(jinx + oiled + " Oil-Slicked (condition 1900)"), std::string::npos) << printed;
    EXPECT_NE(
        printed.find("the Soot Valve (command 1902) blinded " + oiled +
                     " (condition 681), the members Oil-Slicked; 3 member(s) without the oil untouched"),
        std::string::npos)
        << printed;
    EXPECT_EQ(play_script::CountOf(printed, " is blinded"), 1u) << printed;
    const std::size_t clank = printed.find("the Clank Burst (command 1903) poisoned ");
    ASSERT_NE(clank, std::string::npos) << printed;
    EXPECT_TRUE(std::regex_search(printed.substr(clank, printed.find('\n', clank) - clank),
                                  std::regex(R"(poisoned (Ada|Brann|Cela|Dorn) \(condition 407\)$)")))
        << printed;
    EXPECT_NE(
        printed.find("the Rust Gas (command 1905) stiffened Ada, Brann, Cela, Dorn (condition 1901), every "
                     "member below level 4 (Shrine Tinker is level 6;"),
        std::string::npos)
        << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
