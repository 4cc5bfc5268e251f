// The shrine keeper's evening rites on the Lantern Shrine's first floor (`shrine_keeper.txt`,
// `stages shrine-keeper`): her welcome shown in full and put away by her event, the rite's words closed by
// the player, the visit saved into the special slot A and her blessing going on by itself, with the party
// where it stood.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(KeeperPlayTest, TheRitesCloseHerWelcomeWaitForThePlayerSaveTheVisitAndBlessTheParty) {
    testing_support::TempFolder temp{"kestrel-shrine-keeper"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("shrine_keeper.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 8 of 12, the shrine: ",
        "[General] Event 'shrine_keeper' started",
        "[General] Message field.keeper.welcome: The shrine keeper sets down her taper",
        "kestrel: stage 9 of 12, the shrine keeper: ",
        "at tile (8, 4) facing 2",
        "the special slot 21 unused",
        "[General] Message field.keeper.rite: She lowers the lamps",
        "kestrel: stage 10 of 12, the rite's words: ",
        "the welcome closed by her event, then \"She lowers the lamps",
        "kestrel: stage 11 of 12, the shrine's book: ",
        "the visit saved into the special slot 21 (in use no -> yes)",
        "[General] Event 'shrine_keeper' ended",
        "kestrel: stage 12 of 12, the keeper's blessing: ",
        "went on by itself and her event ended; the party at map 3 (lantern_shrine_1f) at tile (8, 4) facing "
        "2",
        "kestrel: playthrough: 12 of 12 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder)) << printed;
    // One visit, one save: the player's actor was not carried off by the save.
    EXPECT_EQ(play_script::CountOf(printed, "Event 'shrine_keeper' started"), 1u) << printed;
    EXPECT_EQ(play_script::CountOf(printed, "[General] Message field.keeper.blessing"), 1u) << printed;
}

}  // namespace
