// The Thornback's bramble patch in Emberford's west yard (`thornback.txt`, `stages thornback`): the patch's
// event starts formation 1400, the Thornback and a Bramble Sprite. On each of its turns the sprite prods the
// Thornback with Bramble Prod, a blow the Thornback answers at once with Thorn Burst on a member, whose HP
// falls to it; the party's own Attacks are never answered; the battle won brings the return event's line.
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

TEST(ThornbackPlayTest, EachProdOnTheThornbackIsAnsweredByThornBurstOnAMember) {
    testing_support::TempFolder temp{"kestrel-thornback"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("thornback.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const std::string prod = "[General] Battle: a foe plays command 1402 through AttackTask";
    const std::string burst = "[General] Battle: a foe plays command 1401 through AttackTask";
    std::size_t at = 0;
    for (const std::string& line : {
             std::string("kestrel: stage 5 of 10, the bramble patch: "),
             std::string("[General] Event 'emberford_thornback' started"),
             std::string("[General] Message field.thornback.wakes: Something snores in the brambles."),
             std::string("[General] Event: a fixed battle with formation 1400 starts at tile (2, 5)"),
             std::string("kestrel: stage 6 of 10, the Thornback: "),
             prod,
             std::string("[General] Battle: the number popup shows "),
             std::string("kestrel: stage 7 of 10, the prod: "),
             burst,
             std::string("kestrel: stage 8 of 10, the counter: "),
             prod,
             burst,
             std::string("kestrel: stage 9 of 10, the counter again: "),
             std::string("[General] Event 'emberford_thornback_won' started"),
             std::string("[General] Event: the fixed battle was won"),
             std::string("[General] Message field.thornback.calmed: The Thornback curls up in its brambles"),
             std::string("kestrel: stage 10 of 10, the patch quiet: "),
             std::string("kestrel: playthrough: 10 of 10 stages reached"),
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // Each counter struck a member, whose HP fell below its maximum, and the Thornback's controller held the
    // prod, from the sprite, as the blow it answered.
    const std::regex counter(
        R"(the prod answered by Thorn Burst \(command 1401\): (Ada|Brann|Cela|Dorn) \((\d+)\) struck; )"
        R"(Thornback at \d+/90 HP, its last blow command 1402 from Bramble Sprite; party: .*)");
    std::size_t counters = 0;
    for (std::sregex_iterator it(printed.begin(), printed.end(), counter), end; it != end; ++it) {
        ++counters;
        EXPECT_GT(std::stoi((*it)[2].str()), 0);
        const std::regex hp((*it)[1].str() + R"( (\d+)/(\d+) HP)");
        std::smatch figures;
        const std::string facts = (*it)[0].str();
        ASSERT_TRUE(std::regex_search(facts, figures, hp)) << facts;
        EXPECT_LT(std::stoi(figures[1].str()), std::stoi(figures[2].str())) << facts;
    }
    EXPECT_EQ(counters, 2u) << printed;
    // Only the prods are answered: a Thorn Burst after each prod, none after the party's Attacks (a prod
    // that lands as the battle ends may go unanswered).
    const std::size_t prods = play_script::CountOf(printed, prod);
    const std::size_t bursts = play_script::CountOf(printed, burst);
    EXPECT_GE(bursts, 2u);
    EXPECT_LE(bursts, prods);
    EXPECT_GE(bursts + 1, prods);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_thornback' started"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
