// The sparring master in Emberford's west yard (`spar.txt`, `stages spar`): the four friends step aside and
// Garrick, the master's sparring hand (character 10), fights the practice bout (formation 1602) alone; the
// player orders his own commands by keys: the Chain Strike (kind 16) through the chain task, the Rally Strike
// (kind 22) through the party group task, the Combo (kind 601) through the combo task, each landing on the
// post, and the Knife Throw (kind 609) with nothing to throw, which the task factory refuses with its notice.
// The bout won, Garrick goes and the four friends are back in their order.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(SparPlayTest, GarricksOwnCommandsPlayThroughTheirTasksAndTheThrowIsRefused) {
    testing_support::TempFolder temp{"kestrel-spar"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("spar.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 5 of 16, the sparring master: ",
        "[General] Event 'emberford_spar' started",
        "[General] Party: Garrick (character 10) joins at place 1",
        "[General] Event: a fixed battle with formation 1602 starts at tile (2, 12)",
        "kestrel: stage 6 of 16, the practice bout: ",
        "party: Garrick 160/160 HP",
        "kestrel: stage 7 of 16, Garrick's first turn: ",
        "[General] Battle: Garrick orders command 1602 on 1 target",
        "[General] Battle: Garrick plays command 1602 through ChainStrikeTask",
        "[General] Battle: the number popup shows ",
        "kestrel: stage 8 of 16, the chain strike: ",
        "kestrel: stage 9 of 16, Garrick's second turn: ",
        "[General] Battle: Garrick plays command 1603 through PartyGroupTask",
        "kestrel: stage 10 of 16, the rally strike: ",
        "kestrel: stage 11 of 16, Garrick's third turn: ",
        "[General] Battle: Garrick plays command 1604 through ComboCommandTask",
        "kestrel: stage 12 of 16, the combo: ",
        "kestrel: stage 13 of 16, Garrick's fourth turn: ",
        "[General] Battle: Garrick orders command 1605 on 1 target",
        "[General] Battle: Garrick plays command 1605 through NoticeTask",
        "[General] Battle: the notice battle.notice.cannot_act \"That order cannot be carried out.\" shows",
        "kestrel: stage 14 of 16, the refused throw: ",
        "[General] Event 'emberford_spar_won' started",
        "[General] Party: Ada (character 1) joins at place 0",
        "[General] Party: Dorn (character 4) joins at place 3",
        "[General] Event: the fixed battle was won",
        "[General] Message field.spar.done: ",
        "kestrel: stage 15 of 16, the master's praise: ",
        "kestrel: stage 16 of 16, the friends back: ",
        "Garrick gone; party: Ada 120/120 HP, Brann 95/95 HP, Cela 85/85 HP, Dorn 80/80 HP",
        "kestrel: playthrough: 16 of 16 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder)) << printed;
    // Each of his strikes landed on the post: the stage names the numbers shown over it.
    for (const char* task : {"ChainStrikeTask", "PartyGroupTask", "ComboCommandTask"})
        EXPECT_NE(printed.find(std::string("through ") + task + ", the post struck ("), std::string::npos)
            << task << "\n"
            << printed;
    // The refused throw cost nothing and struck nothing: no number follows it before the foe's next blow.
    const std::size_t refused = printed.find("plays command 1605 through NoticeTask");
    const std::size_t next = printed.find(" plays command ", refused + 1);
    ASSERT_NE(next, std::string::npos) << printed;
    EXPECT_EQ(printed.substr(refused, next - refused).find("over Sparring Post"), std::string::npos)
        << printed;
    // Garrick earned nothing for the friends: the bout is practice.
    EXPECT_EQ(play_script::CountOf(printed, "Rewards: Ada gains"), 0u) << printed;
}

}  // namespace
