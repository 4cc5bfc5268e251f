// The Turnglass Sprite below the lamplighter's post on Mistwood Road (`turnglass.txt`, `stages turnglass`):
// the sprite's event starts formation 1765; its Turn the Glass calls for a re-fight, so the battle is cleaned
// up and the same formation begun again (its battle event counting the second start), and in the fight begun
// again the sprite has no move left; the battle won brings the return event's line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(TurnglassPlayTest, TheGlassTurnedOverBeginsTheFightAgainOnce) {
    testing_support::TempFolder temp{"kestrel-turnglass"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("turnglass.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 6 of 9, the lamplighter's stretch: ",
        "map 2 (mistwood_road) at tile (17, 3) facing 4",
        "[General] Event 'mistwood_turnglass' started",
        "[General] Message field.turnglass.wakes: A small sand-grey sprite",
        "[General] Event: a fixed battle with formation 1765 starts at tile (17, 4)",
        "[General] Event 'events/battle_1765' started",
        "kestrel: stage 7 of 9, the Turnglass Sprite: ",
        "(start 1 of the fight)",
        "[General] Battle: a foe plays command 1765 through CommandTaskKind11",
        "[General] Event 'events/battle_1765' started",
        "kestrel: stage 8 of 9, the glass turned over: ",
        "(start 2 of the fight): Turnglass Sprite at 40/40 HP",
        "[General] Event 'mistwood_turnglass_won' started",
        "[General] Event: the fixed battle was won",
        "[General] Message field.turnglass.out: The Turnglass Sprite shakes its hourglass",
        "kestrel: stage 9 of 9, the sand run out: ",
        "kestrel: playthrough: 9 of 9 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    // The glass turns once: two starts of the fight, each with its one encounter message, and no third.
    EXPECT_EQ(play_script::CountOf(printed, "plays command 1765 through CommandTaskKind11"), 1u);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'events/battle_1765' started"), 2u);
    EXPECT_EQ(play_script::CountOf(printed, "the message line shows \"Foes bar the road!\""), 2u);
    EXPECT_EQ(play_script::CountOf(printed, "Event 'mistwood_turnglass' started"), 1u);
    EXPECT_NE(printed.find(", 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
