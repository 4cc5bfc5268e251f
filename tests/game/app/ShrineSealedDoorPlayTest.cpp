// The Lantern Shrine's sealed door, where the journey cannot go on. shrine_door_give_up.txt: the road's
// battle won, the Herb Tonic used and slot 1 saved on the road; the warp into the shrine saves slot 1 again
// (the current slot) and the door's event opens the continue prompt on it; giving up asks first, and yes goes
// back to the title. shrine_door_continue.txt, on the save folder that play leaves: Continue at the title,
// the door again, and decide on the prompt's first option restores slot 1 and reveals the field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

// Each line after the one before it in the printed run.
void ExpectInOrder(const std::string& printed, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found;
    }
}

class ShrineSealedDoorPlayTest : public play_script::PlayFixture {};

TEST_F(ShrineSealedDoorPlayTest, ThePromptOffersSlotOneAndGivingUpThenContinuingBothWork) {
    ASSERT_EQ(PlayScript("shrine_door_give_up.txt"), game::HostRun::kSucceeded) << out.str() << err.str();
    const std::string gaveUp = out.str() + err.str();
    ExpectInOrder(gaveUp, {
                              "kestrel: stage 9 of 12, save: ",
                              "[General] Field: entered map 3 (lantern_shrine_1f) at tile (8, 4) facing 4",
                              "[General] Event 'shrine_sealed_door' started",
                              "[General] Continue prompt: opens on the newest save, slot 1",
                              "[General] Event 'shrine_sealed_door' ended: end kind 5",
                              "[General] Continue prompt: asks whether to give up",
                              "[General] Continue prompt: gives up",
                              "[General] Main scene: returning to the title",
                              "kestrel: stage 10 of 12, title again: ",
                          });
    EXPECT_EQ(gaveUp.find("Continue prompt: continue from"), std::string::npos) << gaveUp;
    EXPECT_NE(gaveUp.find(", 0 errors), 0 exceptions"), std::string::npos) << gaveUp;

    ASSERT_EQ(PlayScript("shrine_door_continue.txt"), game::HostRun::kSucceeded) << out.str() << err.str();
    const std::string continued = out.str() + err.str();
    ExpectInOrder(continued, {
                                 "[General] Load: slot 1 loaded; map 3 requested",
                                 "[General] Field: entered map 3 (lantern_shrine_1f) at tile (8, 4) facing 4",
                                 "[General] Event 'shrine_sealed_door' started",
                                 "[General] Continue prompt: opens on the newest save, slot 1",
                                 "[General] Continue prompt: continue from slot 1",
                                 "[General] Field: entered map 3 (lantern_shrine_1f) at tile (8, 4) facing 4",
                             });
    EXPECT_EQ(continued.find("Continue prompt: asks whether to give up"), std::string::npos) << continued;
    EXPECT_NE(continued.find(", 0 errors), 0 exceptions"), std::string::npos) << continued;
}

}  // namespace
