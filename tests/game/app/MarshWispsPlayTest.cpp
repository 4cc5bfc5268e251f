// The marsh-lights' side fight on Mistwood Road (`marsh_wisps.txt`, `stages marsh-wisps`): the lights' event
// starts formation 660 (a Marsh Wisp), whose moves, one a turn, lay their conditions; each lands on its
// holder, does its work and wears off by itself (not with the battle): the mire's stacks grow on the stack
// clock through the battle's refresh passes, the sucking mire holds a member busy, the float bobs a
// member's view, the glimmer shows its effect, the lull holds a member's motion, the sway sets its motion
// value, the fen-hush gives the wisp its tint back, the drying's end lifts the soaking from the party, the
// beckoning holds as its own marker, the murk builds its table, the fen-watch stays unswitched above low HP,
// the call leaves without a partner, the pair leaves once idle and the wisp's veil shows its mark with its
// staged look made ready; the battle won brings the return line.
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

TEST(MarshWispsPlayTest, EachOfTheWispsConditionsLandsWorksAndWearsOffBeforeTheBattleIsWon) {
    testing_support::TempFolder temp{"kestrel-marsh-wisps"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("marsh_wisps.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    std::size_t at = 0;
    for (const char* line : {
             "kestrel: stage 5 of 21, Mistwood Road: ",
             "[General] Event 'mistwood_marsh' started",
             "[General] Message field.marsh.wakes: Pale lights drift up from the reeds.",
             "[General] Event: a fixed battle with formation 660 starts at tile (14, 5)",
             "kestrel: stage 6 of 21, the Marsh Wisp: ",
             "[General] Battle: a foe plays command 660 through",
             "[General] Battle: a foe plays command 661 through",
             "[General] Battle: a foe plays command 662 through",
             "[General] Battle: a foe plays command 663 through",
             "[General] Battle: condition 413's effect (asset record 351) shows on ",
             "[General] Battle: a foe plays command 664 through",
             "kestrel: stage 7 of 21, mire-laden: ",
             "kestrel: stage 11 of 21, lulled: ",
             "kestrel: stage 12 of 21, swaying: ",
             "kestrel: stage 13 of 21, the fen-hush: ",
             "kestrel: stage 14 of 21, dried: ",
             "kestrel: stage 15 of 21, beckoned: ",
             "kestrel: stage 16 of 21, the murk: ",
             "kestrel: stage 17 of 21, the fen-watch: ",
             "kestrel: stage 18 of 21, the wisp call: ",
             "kestrel: stage 19 of 21, the wisp pair: ",
             "kestrel: stage 20 of 21, the wisp veil: ",
             "[General] Event 'mistwood_marsh_won' started",
             "[General] Message field.marsh.settled: The marsh-lights sink back into the reeds.",
             "kestrel: stage 21 of 21, the marsh quiet: ",
             "kestrel: playthrough: 21 of 21 stages reached",
         }) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
    // The facts of what each condition did while it held and as it wore off.
    for (
        const char* fact : {
            R"(Mire Weight laid stacks on \w+ \(condition 405\): 1 -> [23] of 4, the body's stack amount [0-9.]+; worn off after \d+ frames, the amount back to 1\.00)",
            R"(Sucking Mire held \w+ fast and busy \(condition 408\) for \d+ frames, then let go)",
            R"(Wisp Lift floated \w+ \(condition 409\): the view bobbed between [0-9.]+ and 0\.0[1-9][0-9]* for \d+ frames, then set down \(offset 0\.00\))",
            R"(Wisp Glimmer lit \w+ \(condition 413\): its effect \(asset record 351\) on the view for \d+ frames, gone as it wore off)",
            R"(Fen Lull held \w+'s motion \(condition 416\) for \d+ frames, then released it)",
            R"(Reed Sway set \w+'s motion value to 1 \(condition 418\) for \d+ frames; worn off, it is 0 again)",
            R"(Fen Hush held the Marsh Wisp's fire \(condition 420\) for \d+ frames; worn off, its tint is back \(alpha 1\.0, amount 1\.0\))",
            R"(Marsh Splash soaked \w+ \(condition 432\); Drying Light \(condition 423\) on \w+ wore off after \d+ frames and lifted the soaking from the party)",
            R"(Wisp Call's pair request \(condition 429\) on \w+: no other member called, so it left after \d+ frames)",
            R"(Wisp Pair paired \w+ \(condition 430, the first of a pair of 1\): its gauge filled at once)",
        }) {
        EXPECT_TRUE(std::regex_search(printed, std::regex(fact))) << fact << "\n" << printed;
    }
    // The battle starts once, the glimmer's effect asset is found and nothing threw.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_marsh' started"), 1u);
    EXPECT_EQ(printed.find("AssetRecord has no record"), std::string::npos) << printed;
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
