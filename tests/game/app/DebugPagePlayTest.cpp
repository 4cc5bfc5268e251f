#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/app/HostRun.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using game::HostRun;

// The title's New Game (as title_new_game.txt: the field walks from about frame 870 on Emberford's tile
// (12, 14)), three steps up the start column, then the developer menu's chord and three page turns to its
// Debug page. Return opens the page list's first entry, the character editor, on Ada: Right twice steps the
// character drop-down to Cela, Down moves the focus to the level input, Right twice types 2 and Return
// applies it; Down moves to the first row (Cela's first learn entry), Right types its value and one, Return
// applies it, Backspace closes the editor. Down and Return open the four-way list; Right steps to its second
// code and Return decodes it; Backspace closes it. Down and Return ask whether to reset every save slot:
// Right and Return answer no; Return asks again and Return answers yes. Backspace closes the menu. (The
// field's player walks a few tiles with the arrows meanwhile.)
constexpr const char* kDebugPageScript = R"(tap Return 130
tap Space 300
hold UpArrow 330 400
tap DownArrow 420
tap Return 440
hold UpArrow 950 965
hold LeftShift 1000 1006
tap M 1002
tap Alpha3 1020
tap Alpha3 1030
tap Alpha3 1040
tap Return 1060
tap RightArrow 1080
tap RightArrow 1090
tap DownArrow 1100
tap RightArrow 1120
tap RightArrow 1140
tap Return 1160
tap DownArrow 1180
tap RightArrow 1200
tap Return 1220
tap Backspace 1240
tap DownArrow 1260
tap Return 1280
tap RightArrow 1300
tap Return 1320
tap Backspace 1340
tap DownArrow 1360
tap Return 1380
tap RightArrow 1400
tap Return 1420
tap Return 1440
tap Return 1460
tap Backspace 1480
)";

class DebugPagePlayTest : public ::testing::Test {
protected:
    int Run(bool developerTools) {
        const fs::path script = temp.Path() / "script.txt";
        std::ofstream(script, std::ios::binary) << kDebugPageScript;
        const fs::path saves = temp.Path() / "saves";
        fs::create_directories(saves);
        out.str("");
        err.str("");
        if (developerTools)
            ::setenv("KESTREL_DEVELOPER_TOOLS", "1", 1);
        const int status =
            HostRun::Main({"--data", testing_support::SampleDataRoot().string(), "--input", script.string(),
                           "--frames", "1520", "--save-slot", "0", "--saves", saves.string()},
                          out, err, testing_support::SourceRoot());
        ::unsetenv("KESTREL_DEVELOPER_TOOLS");
        return status;
    }

    testing_support::TempFolder temp{"kestrel-debug-page"};
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(DebugPagePlayTest, TheKeysEditACharacterDecodeACodeAndResetTheSlotsOnlyWhenAnsweredYes) {
    ASSERT_EQ(Run(true), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_NE(printed.find("kestrel: developer menu: closed, page \"Debug\" (4 of 4)"), std::string::npos)
        << printed;
    // Cela's rows: her two learn entries, the seventeen parameter kinds and the four jobs' progress. The
    // level set both entries' values to 2 and the row then raised the first to 3; the level also gave her
    // magic command (13) its list of both entries, which she had none of. The user data holds all of it.
    EXPECT_NE(
        printed.find("kestrel: debug page: entry \"Reset save slots\" (3 of 3); editor closed on "
                     "\"Cela\" (3 of 4), 23 rows (0 values, 2 learn entries, 17 kinds, 4 jobs), focus 2, "
                     "level \"2\"; stored \"Cela\": learn entry values 3 2, job counters 0 0 0 0, command "
                     "lists 13:2; "),
        std::string::npos)
        << printed;
    EXPECT_NE(printed.find("four-way list on \"Code 513\", result \"Code 513: Commands A: kind 2, index 1; "
                           "Commands B: kind 6, index 1\"; "),
              std::string::npos)
        << printed;
    // The answer no reset nothing (and opened no second question by itself); yes reset once.
    EXPECT_NE(printed.find("; 1 save slot resets, question none"), std::string::npos) << printed;
    EXPECT_NE(printed.find(" 0 errors), 0 exceptions"), std::string::npos) << printed;
}

TEST_F(DebugPagePlayTest, WithTheDeveloperSwitchOffTheSameKeysReachNoDebugPage) {
    ASSERT_EQ(Run(false), HostRun::kSucceeded) << out.str() << err.str();
    const std::string printed = out.str();
    EXPECT_EQ(printed.find("kestrel: developer"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("kestrel: debug page"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("reset every save slot"), std::string::npos) << printed;
}

}  // namespace
