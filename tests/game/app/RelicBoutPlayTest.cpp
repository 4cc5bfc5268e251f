// The relic collector's practice bout (`relic_bout.txt`, `stages relic-bout`): Wenna's event starts formation
// 480; the Bellwarden's Toll changes the battle's music a second later, its Tremor flips the row of the
// member it shakes (front and back trade places), its Echo Toll hands its echo to the battle at once, its
// Awaken turns it into the Wakened Bellwarden with the HP it had left, and the bout won brings the return
// event's line.
#include <gtest/gtest.h>

#include <cstddef>
#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(RelicBoutPlayTest, TheBellwardenTollsShakesARowEchoesAtOnceAndAwakens) {
    testing_support::TempFolder temp{"kestrel-relic-bout"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("relic_bout.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 4 of 10, opening scene: ",
             "[General] Event 'emberford_relic' started",
             "[General] Message field.relic.wakes: Wenna the relic collector winds up her old Bellwarden",
             "[General] Event: a fixed battle with formation 480 starts at tile (20, 15)",
             "kestrel: stage 5 of 10, the Bellwarden: ",
             // Toll, then Tremor while the music change waits its second, then the music.
             "[General] Battle: a foe plays command 480 through AttackTask",
             "[General] Battle: a foe plays command 481 through AttackTask",
             "[General] Battle: the row of character ",
             "kestrel: stage 6 of 10, the toll: ",
             "kestrel: stage 7 of 10, the tremor: ",
             // Echo Toll, then its echo, a command no turn chooses.
             "[General] Battle: a foe plays command 483 through AttackTask",
             "[General] Battle: a foe plays command 485 through AttackTask",
             "kestrel: stage 8 of 10, the echo: ",
             // Awaken: the transform, then the new monster's own script.
             "[General] Battle: a foe plays command 482 through AttackTask",
             "[General] Battle: a foe plays command 484 through AttackTask",
             "kestrel: stage 9 of 10, the awakening: ",
             "[General] Event 'emberford_relic_won' started",
             "[General] Event: the fixed battle was won",
             "[General] Message field.relic.quiet: The Bellwarden rings itself quiet.",
             "kestrel: stage 10 of 10, the relic quiet: ",
             "kestrel: playthrough: 10 of 10 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The stage facts: the music on the second channel, one member's row flipped between front and back
    // and nobody else's (no damage figure is fixed).
    EXPECT_NE(printed.find("Toll (command 480) changed the battle's music: music 73 on channel 1"),
              std::string::npos);
    std::smatch match;
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(
            R"(Tremor \(command 481\) flipped the row of the member it shook: (Ada|Brann|Cela|Dorn) row ([12]) -> ([12])\n)")))
        << printed;
    EXPECT_NE(match[2].str(), match[3].str());
    EXPECT_EQ(play_script::CountOf(printed, "[General] Battle: the row of character "), 1u)
        << "a single target's row alone";
    EXPECT_NE(printed.find("Echo Toll (command 483) handed its echo (command 485) to the battle at once"),
              std::string::npos);
    // Awaken keeps the HP the Bellwarden had left (below its maximum: the party had struck it) on the
    // Wakened Bellwarden, and its turns go on from the new monster's own script.
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(
            R"(Awaken \(command 482\) turned the Bellwarden into the Wakened Bellwarden \(monster 481\) at (\d+)/(\d+) HP)")))
        << printed;
    EXPECT_LT(std::stoi(match[1].str()), std::stoi(match[2].str()));
    EXPECT_GT(std::stoi(match[1].str()), 0);
    EXPECT_EQ(play_script::CountOf(printed, "a foe plays command 482 through"), 1u);
    EXPECT_NE(printed.find("[General] Battle: the number popup shows", printed.find("plays command 482")),
              std::string::npos);
    // The echo plays once, only from Echo Toll; the bout starts once.
    EXPECT_EQ(play_script::CountOf(printed, "a foe plays command 485 through"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "a foe plays command 483 through"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_relic' started"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
