#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/ScriptPlaySupport.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using game::HostRun;

// Plays an input script with what its play-with line asks for, on a save folder of its own.
class DeveloperToolsPlayTest : public ::testing::Test {
protected:
    int Play(const std::string& script) {
        const fs::path saves = temp.Path() / "saves";
        fs::create_directories(saves);
        return script_play::Play(script, saves, out, err);
    }

    testing_support::TempFolder temp{"kestrel-developer"};
    std::ostringstream out;
    std::ostringstream err;
};

// developer_overlay.txt: the sample's playthrough up to its road battle, with the overlay's key chord while
// the start-up notice shows, then the menu's chord: two page turns reach the rule toggles, decide flips the
// first (the command records' switch of the shared rules) and cancel closes the menu on that page.
TEST_F(DeveloperToolsPlayTest, TheChordOpensTheOverlayWithItsReadOutAndTheRoadBattleFillsItsLog) {
    ASSERT_EQ(Play("developer_overlay.txt"), HostRun::kSucceeded) << out.str() << err.str();
    EXPECT_NE(out.str().find("kestrel: stage 7 of 12, battle"), std::string::npos) << out.str();
    std::smatch match;
    const std::string printed = out.str();
    ASSERT_TRUE(std::regex_search(
        printed, match,
        std::regex(
            R"(kestrel: developer overlay: panel (\w+), read-out "FPS ([0-9.]+) / 60", battle log (\d+) lines)")))
        << printed;
    EXPECT_EQ(match[1].str(), "shown") << "the chord showed the panel";
    EXPECT_GT(std::stof(match[2].str()), 0.0f);
    EXPECT_GT(std::stoi(match[3].str()), 0) << "the battle's lines reached the overlay's log";
    // The main set's debug scene came with its first list: its root's two steps ran in the main root's queue,
    // marked the scene there and brought its canvas to the UI layer.
    EXPECT_NE(printed.find("kestrel: developer scene \"MainDebug\": loaded, canvas on layer 5, marked at the "
                           "main root"),
              std::string::npos)
        << printed;
    // The second debug scene's root follows the main state: in the battle the panel stays and its button,
    // shown only in state 6, is hidden.
    EXPECT_NE(
        printed.find("kestrel: developer scene \"MainDebugModes\": loaded, button hidden, marked at the "
                     "main root"),
        std::string::npos)
        << printed;
    EXPECT_NE(printed.find("kestrel: developer menu: closed, page \"Rules\" (3 of 4), target frame rate 60, "
                           "command rule on"),
              std::string::npos)
        << printed;
}

// developer_second_menu.txt: New Game, then the mode chord and the menu's chord open the second mode's menu:
// its Battle page turns the log view off and clears the log, its Rules page flips the command records'
// switch; the mode chord then goes back to the first mode, whose menu stayed on its first page.
TEST_F(DeveloperToolsPlayTest, TheModeChordOpensTheSecondMenuWhosePagesClearTheLogAndSetTheRule) {
    ASSERT_EQ(Play("developer_second_menu.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    const std::size_t second = printed.find("[General] Debug overlay: mode 1, its menu with 2 pages");
    const std::size_t cleared = printed.find("[General] Debug overlay: the battle log is cleared (0 lines)");
    const std::size_t first = printed.find("[General] Debug overlay: mode 0, its menu with 4 pages");
    ASSERT_NE(second, std::string::npos) << printed;
    ASSERT_NE(cleared, std::string::npos) << printed;
    ASSERT_NE(first, std::string::npos) << printed;
    EXPECT_LT(second, cleared);
    EXPECT_LT(cleared, first);
    EXPECT_NE(
        printed.find("kestrel: developer menu: closed, page \"Overlay\" (1 of 4), target frame rate 60, "
                     "command rule on"),
        std::string::npos)
        << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

}  // namespace
