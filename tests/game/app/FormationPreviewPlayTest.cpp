#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

class FormationPreviewPlayTest : public play_script::PlayFixture {
protected:
    // Each line is printed after the one before it, and the play ends without an error or an exception.
    static void ExpectInOrder(const std::string& printed, std::initializer_list<const char*> lines) {
        std::size_t at = 0;
        for (const char* line : lines) {
            const std::size_t found = printed.find(line, at);
            ASSERT_NE(found, std::string::npos) << line << " after the line before it\n" << printed;
            at = found + 1;
        }
        EXPECT_EQ(printed.find("[Error]"), std::string::npos) << printed;
        EXPECT_NE(printed.find(" 0 exceptions"), std::string::npos) << printed;
    }
};

// title_scene_b_preview.txt: the Mire Rat's encounter preview lists the formations that hold the rat, a
// click on the next button steps to the second, the camera switch turns camera mode on (with the notice that
// the picture stays on the device) and off, and the battle started there is that formation's.
TEST_F(FormationPreviewPlayTest, TheNextButtonStepsTheMireRatsPreviewToFormationTwoWhichTheBattleFights) {
    ASSERT_EQ(PlayScript("title_scene_b_preview.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("Formation preview: no save to preview the party of"), std::string::npos);
    ExpectInOrder(printed,
                  {"[General] Record list: shown, 6 entries", "[General] Formation preview: formation 2 of 3",
                   "[General] Formation preview: camera mode on", "[General] Formation preview: notice shown",
                   "[General] Formation preview: camera mode off",
                   "[General] BattleModeAdapter: spawner for formation 2, stage 1",
                   "[General] BackdropBattleModeController: the battle of entry 1 ended",
                   "Title: the loading set is told 'Title' is up"});
    EXPECT_EQ(printed.find("no camera device for the live backdrop"), std::string::npos) << printed;
}

// title_scene_b_preview_camera.txt: the camera switch clicked once, camera mode is still on when the battle
// starts, so the battle asks for the live camera backdrop; the host has no camera device, so the battle says
// so, keeps its stage and is fought as in the play above.
TEST_F(FormationPreviewPlayTest, ABattleStartedInCameraModeWithoutACameraDeviceKeepsItsStage) {
    ASSERT_EQ(PlayScript("title_scene_b_preview_camera.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    ExpectInOrder(printed,
                  {"[General] Formation preview: formation 2 of 3",
                   "[General] Formation preview: camera mode on", "[General] Formation preview: notice shown",
                   "[General] BackdropBattleModeController: no camera device for the live backdrop: the "
                   "stage shows",
                   "[General] BattleModeAdapter: spawner for formation 2, stage 1",
                   "[General] BackdropBattleModeController: the battle of entry 1 ended",
                   "Title: the loading set is told 'Title' is up"});
    EXPECT_EQ(printed.find("Formation preview: camera mode off"), std::string::npos) << printed;
}

}  // namespace
