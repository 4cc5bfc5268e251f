// The herald's pageant on Emberford's south lane (`herald_pageant.txt`, `stages herald-pageant`): the
// herald's event starts formation 1783, the herald alone; on each of his turns he calls a player onto the
// stage, and each enters in the way its record's entrance kind asks: stepping in from half the stage's width
// to the left, running in from beyond the left edge, dropping from above, fading in, brightening out of the
// dark and appearing where it stands, or
// holding motion 11's state; the battle won brings the return event's line.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(HeraldPlayTest, EachPlayerOfThePageantEntersInItsOwnWay) {
    testing_support::TempFolder temp{"kestrel-herald"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("herald_pageant.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    ASSERT_TRUE(play_script::InOrder(
        printed,
        {
            "kestrel: stage 5 of 14, the herald: ",
            "[General] Event 'emberford_herald' started",
            "[General] Message field.herald.wakes: The town herald unfurls his banner.",
            "[General] Event: a fixed battle with formation 1783 starts at tile (8, 15)",
            "kestrel: stage 6 of 14, the pageant: ",
            "[General] Battle: a foe plays command 1784 through AttackTask",
            "kestrel: stage 7 of 14, the Lantern Page's entrance: ",
            "kestrel: stage 8 of 14, the Jester's entrance: ",
            "kestrel: stage 9 of 14, the Kite Rider's entrance: ",
            "kestrel: stage 10 of 14, the Mist Maiden's entrance: ",
            "kestrel: stage 11 of 14, the Shadow Mummer's entrance: ",
            "kestrel: stage 12 of 14, the Ember Conjurer's entrance: ",
            "kestrel: stage 13 of 14, the Masked Double's entrance: ",
            "[General] Event 'emberford_herald_won' started",
            "[General] Event: the fixed battle was won",
            "[General] Message field.herald.bows: The herald rolls up his banner and bows.",
            "kestrel: stage 14 of 14, the pageant over: ",
            "kestrel: playthrough: 14 of 14 stages reached",
        }))
        << printed;
    // Each stepping entrance began where its kind puts it and ended where the player stands: half the
    // stage's width to the left, beyond the left edge (farther), and 105 above.
    for (
        const char* facts : {
            R"(entrance kind 2: from \(-192, 0\) to \(0, 0\), 192 to the right; Lantern Page at \d+/1 HP, )"
            R"(actor state \d+ \(before it 2\), standing at \(0, 0\))",
            R"(entrance kind 3: from \(-576, 0\) to \(0, 0\), 576 to the right; Jester at \d+/1 HP, )"
            R"(actor state \d+ \(before it 2\), standing at \(0, 0\))",
            R"(entrance kind 4: from \(0, 105\) to \(0, 0\), 105 down; Kite Rider at \d+/1 HP, )"
            R"(actor state \d+ \(before it 2\), standing at \(0, 0\))",
            // The fade in (motion 7) ends fully faded in after its second; the brightening (motion 8) starts
            // dark and faded out.
            R"(entrance kind 5: faded in over 1\.\d\d s; Mist Maiden at \d+/1 HP, actor state \d+ \(before it )"
            R"(3\), standing at \(0, 0\), fade level 1\.00)",
            R"(entrance kind 6: brightening for 0\.\d\d s, its body at 0\.\d\d grey; Shadow Mummer at \d+/1 HP, )"
            R"(actor state 4 \(before it 2\))",
            R"(entrance kind 7: standing where it appeared; Ember Conjurer at \d+/1 HP, actor state \d+ )"
            R"(\(before it 2\), standing at \(0, 0\))",
            // Motion 11 (entrance kind 8) holds its state.
            R"(entrance kind 8: motion 11's state; Masked Double at \d+/1 HP, actor state 68 \(before it 2\))",
        })
        EXPECT_TRUE(std::regex_search(printed, std::regex(facts))) << facts << "\n" << printed;
    // The herald called each player once, the Lantern Page (1784) to the Masked Double (1790).
    for (int call = 1784; call <= 1790; ++call)
        EXPECT_EQ(play_script::CountOf(printed, "[General] Battle: a foe plays command " +
                                                    std::to_string(call) + " through AttackTask"),
                  1u)
            << call;
    EXPECT_EQ(play_script::CountOf(printed, "Event 'emberford_herald' started"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
