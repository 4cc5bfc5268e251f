// The field's parked request in Emberford (`field_paths.txt`, `stages field-paths`): the menu key pressed
// while the player walks is kept until the step has ended and then opens the menu, the step not cut short.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

TEST(FieldPathsPlayTest, TheMenuKeyPressedMidStepOpensTheMenuOnceTheStepHasEnded) {
    testing_support::TempFolder temp{"kestrel-field-paths"};
    std::ostringstream out;
    std::ostringstream err;
    const int status = play_script::Play("field_paths.txt", temp.Path() / "saves", out, err);
    const std::string printed = out.str() + err.str();
    ASSERT_EQ(status, game::HostRun::kSucceeded) << printed;
    const auto printedInOrder = {
        "kestrel: stage 4 of 6, opening scene: ",
        "[General] Menu: opened (1)",
        "kestrel: stage 5 of 6, the menu after the step: ",
        "the menu opened after the step had ended: map 1 (emberford) at tile (11, 14) facing 8",
        "[General] Menu: closed",
        "kestrel: stage 6 of 6, the menu closed: ",
        "map 1 (emberford) at tile (11, 14) facing 8",
        "kestrel: playthrough: 6 of 6 stages reached",
    };
    ASSERT_TRUE(play_script::InOrder(printed, printedInOrder));
    EXPECT_EQ(play_script::CountOf(printed, "[General] Menu: opened"), 1u) << printed;
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
}

}  // namespace
