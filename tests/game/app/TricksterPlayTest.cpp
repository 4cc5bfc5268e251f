// The trickster spirits on the Lantern Shrine's first floor (`shrine_trickster.txt`, `stages
// shrine-trickster`): the niche's event starts formation 1890 (the Giddy Sprite, the Kindly Wisp and the
// Mimic Imp); the battle event spins the sprite giddy, which hands its mind to the random-attack behaviour;
// the wisp's Kindly Glow reaches the sprite's and the imp's minds as their own side's command, counted as no
// blow; the imp's feint misses the sprite and its mind takes it as a miss; the giddy sprite strikes a member
// it did not choose; a member's blow lands in its mind; and the battle won brings the return event's line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/TempFolder.h"

namespace {

TEST(TricksterPlayTest, TheSpiritsMindsShowTheGiddyStrikesTheKindlyGlowAndTheBlowsAndTheBattleIsWon) {
    testing_support::TempFolder temp{"kestrel-shrine-trickster"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("shrine_trickster.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 8 of 15, the shrine: ",
        "[General] Event 'shrine_trickster' started",
        "[General] Event: a fixed battle with formation 1890 starts at tile (11, 1)",
        "kestrel: stage 9 of 15, the trickster spirits: ",
        "Giddy Sprite, Kindly Wisp and Mimic Imp, each chosen for by the foe's own behaviour",
        "kestrel: stage 10 of 15, the giddy sprite: ",
        "Giddy Sprite holds record 1890 (condition 410) and is chosen for by the random-attack behaviour "
        "(a foe's: yes)",
        "kestrel: stage 11 of 15, the kindly glow: ",
        "Giddy Sprite took command 1890 with result code 4 (0 blow(s) counted, the random-attack behaviour)",
        "Mimic Imp took command 1890 with result code 4 (0 blow(s) counted, the foe's own behaviour)",
        "[General] Battle: a foe plays command 1892 through AttackTask",
        "[General] Battle: the number popup shows a miss over Giddy Sprite at ",
        "kestrel: stage 12 of 15, the mimic's feint: ",
        "Giddy Sprite's mind holds command 1892 from Mimic Imp as a miss (result code 2, 1 blow(s) counted",
        "kestrel: stage 13 of 15, the sprite's random strike: ",
        "Giddy Sprite, giddy, strikes ",
        "kestrel: stage 14 of 15, the blow in the sprite's mind: ",
        "still chosen for by the random-attack behaviour",
        "[General] Event 'shrine_trickster_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.trickster.settled: The spirits slip back",
        "kestrel: stage 15 of 15, the spirits back in their niche: ",
        "kestrel: playthrough: 15 of 15 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
}

}  // namespace
