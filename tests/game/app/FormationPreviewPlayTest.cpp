#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// title_scene_b_preview.txt: the Mire Rat's encounter preview lists the formations that hold the rat, a
// click on the next button steps to the second, the camera switch turns camera mode on (with the notice that
// the picture stays on the device) and off, and the
// battle started there is that formation's.
class FormationPreviewPlayTest : public play_script::PlayFixture {};

TEST_F(FormationPreviewPlayTest, TheNextButtonStepsTheMireRatsPreviewToFormationTwoWhichTheBattleFights) {
    ASSERT_EQ(PlayScript("title_scene_b_preview.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    std::size_t at = 0;
    EXPECT_NE(printed.find("Formation preview: no save to preview the party of"), std::string::npos);
    for (const char* line :
         {"[General] Record list: shown, 6 entries", "[General] Formation preview: formation 2 of 3",
          "[General] Formation preview: camera mode on", "[General] Formation preview: notice shown",
          "[General] Formation preview: camera mode off",
          "[General] BattleModeAdapter: spawner for formation 2, stage 1",
          "[General] BackdropBattleModeController: the battle of entry 1 ended",
          "Title: the loading set is told 'Title' is up"}) {
        const std::size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
        at = found + 1;
    }
    EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
