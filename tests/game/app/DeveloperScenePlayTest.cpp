#include <gtest/gtest.h>

#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_scene.txt: the stand-alone developer scene in place of the game. Its entry is ready once the
// registry store, master data and the message tables are up and its panel is set up, once.
class DeveloperScenePlayTest : public play_script::PlayFixture {};

TEST_F(DeveloperScenePlayTest, TheScenesServicesComeUpAndItsPanelIsSetUpOnce) {
    ASSERT_EQ(PlayScript("developer_scene.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: developer scene: its services are up after "), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("registry store installed, "), std::string::npos) << printed;
    EXPECT_NE(printed.find("message tables loaded, panel set up 1 time(s)"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions; developer scene started"), std::string::npos)
        << printed;
}

TEST_F(DeveloperScenePlayTest, WithoutTheDeveloperSwitchTheSceneIsRefused) {
    EXPECT_EQ(PlayScript("developer_scene.txt", false), HostRun::kBadInput);
    EXPECT_EQ(out.str().find("developer scene: its services are up"), std::string::npos) << out.str();
}

}  // namespace
