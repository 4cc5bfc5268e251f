#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "game/app/PlayScriptOptions.h"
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
        return play_script::Play(script, saves, out, err);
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
    EXPECT_NE(printed.find("kestrel: developer menu: closed, page \"Rules\" (3 of 14), target frame rate 60, "
                           "command rule on"),
              std::string::npos)
        << printed;
}

// developer_timing_log.txt: the menu's Overlay page turns the timing log on, which from 3 s on writes its
// marker line.
TEST_F(DeveloperToolsPlayTest, TheOverlayPagesTimingLogWritesItsMarkerOnceTurnedOn) {
    ASSERT_EQ(Play("developer_timing_log.txt"), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: developer menu: closed, page \"Overlay\" (1 of 14)"), std::string::npos)
        << printed;
    EXPECT_NE(printed.find("[Info] Debug timing: 3 s passed"), std::string::npos) << printed;
}

}  // namespace
