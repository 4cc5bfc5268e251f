/*
 * Plays the debug launcher's script through the shared fixture and checks two results: the text it
 * prints and the settings file it leaves in the temporary saves folder. A test that needs settings
 * in place writes them before the play, since the launcher reads them while it runs. The play
 * fills the fixture's two streams, which are then searched as one text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"

namespace {

using game::HostRun;

// developer_launcher.txt: the game's start with the debug launcher in place of the title, its Save button,
// then its Start button.
class DebugLauncherPlayTest : public play_script::PlayFixture {
protected:
    std::filesystem::path SettingsFile() const { return temp.Path() / "saves" / "debug_launcher.txt"; }
    // Binary mode keeps the bytes as written for an exact comparison. A file that can't be opened
    // gives an empty string, so a missing save fails the comparison.
    std::string Settings() const {
        std::ifstream file(SettingsFile(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::string Printed() const { return out.str() + err.str(); }
};

TEST_F(DebugLauncherPlayTest, SaveWritesTheSettingsInTheSavesFolderAndStartEntersTheStartMap) {
    ASSERT_EQ(PlayScript("developer_launcher.txt"), HostRun::kSucceeded) << Printed();
    const std::string printed = Printed();
    // Each search starts from the beginning, so these lines must all appear but their order isn't
    // checked.
    for (const char* line :
         {"Debug launcher: 23 entries listed; status No settings file /  / ; window 1920 x 1080; memo \"\"",
          "Debug launcher: 23 entries listed; status Settings saved /  / ; window 1920 x 1080; memo \"\"",
          "Debug launcher: a new game on entry 1 (chara.ada): 1 characters, formation 1 0 0 0",
          "Field: entered map 1 (emberford) at tile (12, 14)"})
        EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
    EXPECT_EQ(Settings(), "|1920|1080");
    // The leading space keeps a count such as 10 errors from matching.
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

// A settings line whose width is not a whole number is logged, keeps the start size, and the launcher goes
// on.
TEST_F(DebugLauncherPlayTest, ABadSettingsLineIsLoggedAndTheLauncherGoesOn) {
    std::filesystem::create_directories(SettingsFile().parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // play starts.
    std::ofstream(SettingsFile(), std::ios::binary) << "notes|wide|720";
    ASSERT_EQ(PlayScript("developer_launcher.txt"), HostRun::kSucceeded) << Printed();
    const std::string printed = Printed();
    EXPECT_NE(
        printed.find("the settings line 'notes|wide|720' has a width or height that is not a whole number; "
                     "the window keeps 1920 x 1080"),
        std::string::npos)
        << printed;
    EXPECT_NE(
        printed.find("Debug launcher: 23 entries listed; status Settings read /  / ; window 1920 x 1080; "
                     "memo \"notes\""),
        std::string::npos)
        << printed;
    // The memo survives, but one bad width discards the valid height 720 too: both sizes are saved
    // as 1920 and 1080.
    EXPECT_EQ(Settings(), "notes|1920|1080");
    EXPECT_NE(printed.find("Field: entered map 1 (emberford)"), std::string::npos) << printed;
}

TEST_F(DebugLauncherPlayTest, WithoutTheDeveloperToolsTheHostRefusesTheLauncher) {
    EXPECT_EQ(PlayScript("developer_launcher.txt", false), HostRun::kBadInput);
    EXPECT_NE(err.str().find("--debug-launcher needs the developer tools"), std::string::npos) << err.str();
}

}  // namespace
