// The ferry landing on Mistwood Road (`ferry_links.txt`, `stages ferry-links`): the ferryman's event gives
// his rope and knot and starts formation 1511, the Loose Raft, whose mist raises a barrier over it and raises
// it again in the first one's place; Brann's Mooring Rope ties the raft to him
// (condition 515: busy, linked to him, he keeps it as his first linked unit), and it takes no turn while
// tied; his Ferryman's Knot (condition 501) records the raft's record and key on his character; as the knot
// slips the raft is freed (the tie off, its gauge from empty, his record cleared) and acts again; the battle
// won brings the return event's line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(FerryLinksPlayTest, TheRopeTiesTheRaftAndTheKnotRecordsTheTieUntilItSlipsAndFreesTheRaft) {
    testing_support::TempFolder temp{"kestrel-ferry-links"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("ferry_links.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    ASSERT_TRUE(play_script::InOrder(
        printed,
        {
            "kestrel: stage 7 of 16, the ferry landing: ",
            "map 2 (mistwood_road) at tile (37, 1) facing 2",
            "[General] Event 'mistwood_ferry' started",
            "[General] Event: a fixed battle with formation 1511 starts at tile (38, 1)",
            "kestrel: stage 8 of 16, the Loose Raft: ",
            "Loose Raft at 150/150 HP",
            // The raft's mist: its barrier raised, then raised again in the first one's place.
            "[General] Battle: a foe plays command 1513 through AttackTask",
            "kestrel: stage 9 of 16, the mist shroud: ",
            "the mist shrouds Loose Raft: the barrier (battle-wide effect 1) stands over it, holding 150",
            "kestrel: stage 10 of 16, Brann's first turn: ",
            "[General] Battle: a foe plays command 1514 through AttackTask",
            "kestrel: stage 11 of 16, the shroud again: ",
            "the mist gathers afresh over Loose Raft: the first barrier ended and a new one (battle-wide "
            "effect "
            "1) stands in its place, holding 150",
            "[General] Battle: Brann plays command 0 through ItemCommandTask",
            "[General] Battle: the caption \"Mooring Rope\" shows",
            "kestrel: stage 12 of 16, the raft tied: ",
            "the rope ties Loose Raft to Brann (condition 515): the raft is busy and still, linked to Brann, "
            "and Brann's first linked unit is the raft",
            "kestrel: stage 13 of 16, Brann's second turn: ",
            "[General] Battle: Brann plays command 0 through ItemCommandTask",
            "[General] Battle: the caption \"Ferryman's Knot\" shows",
            "kestrel: stage 14 of 16, the rope held fast: ",
            "the knot holds the rope fast (condition 501 on Brann, linked to Loose Raft): his character "
            "records "
            "the raft's record 1511 and its key 1; Loose Raft still tied (condition 515), busy",
            "kestrel: stage 15 of 16, the knot slipped: ",
            "the knot slipped (condition 501 off Brann): Loose Raft is loose again, its tie (condition 515) "
            "off, not busy, its gauge started again from empty (0.00); Brann's character records no tie",
            // Loose again, the raft takes its turns once more.
            "[General] Battle: a foe plays command 10 through AttackTask",
            "[General] Event 'mistwood_ferry_won' started",
            "[General] Event: the fixed battle was won",
            "[General] Message field.ferry.moored: Ferryman Abel makes the raft fast at its post.",
            "kestrel: stage 16 of 16, the raft moored: ",
            "kestrel: playthrough: 16 of 16 stages reached",
        }));
    // While tied the raft takes no turn: no foe's command between the rope and the knot's slip.
    const std::size_t tied = printed.find("kestrel: stage 12 of 16, the raft tied: ");
    const std::size_t slipped = printed.find("kestrel: stage 15 of 16, the knot slipped: ");
    ASSERT_LT(tied, slipped);
    EXPECT_EQ(play_script::CountOf(printed.substr(tied, slipped - tied), "a foe plays command"), 0u);
    // Each of the ferryman's items is used once.
    EXPECT_EQ(play_script::CountOf(printed, "plays command 0 through ItemCommandTask"), 2u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
