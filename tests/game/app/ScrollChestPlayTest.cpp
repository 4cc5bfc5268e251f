// Emberford's scroll chest (`scroll_chest.txt`, `stages scroll-chest`): a chest whose find is an ability
// scroll gives it to the whole party: the party keeps it among its shared scrolls and every character is
// given its ability to learn, where a scroll bought at the shop goes to the one member chosen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(ScrollChestPlayTest, AScrollFoundInAChestIsThePartysAndEveryCharacterIsGivenItsAbility) {
    testing_support::TempFolder temp{"kestrel-scroll-chest"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("scroll_chest.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 4 of 5, opening scene: ",
        "[General] Message field.pickup.found: Found Pilfer.",
        "kestrel: stage 5 of 5, the scroll chest: ",
        "\"Found Pilfer.\"; the party's shared scrolls hold item 23; its ability given to learn to Ada, "
        "Brann, Cela, Dorn; map 1 (emberford) at tile (4, 3) facing 1",
        "kestrel: playthrough: 5 of 5 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
}

}  // namespace
