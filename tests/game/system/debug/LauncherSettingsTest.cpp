#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/system/debug/LauncherSettings.h"

namespace {

using game::LauncherSettings;

TEST(LauncherSettingsTest, ALineGivesItsMemoAndASizeOnlyWhenBothNumbersRead) {
    struct Case {
        std::string text;
        std::string memo;
        std::int32_t width;
        std::int32_t height;
        bool problem;
    };
    // Over a start size of 1920 x 1080.
    const Case cases[] = {
        {"abc", "abc", 1920, 1080, false},                   // a memo alone keeps the start size
        {"memo|1280|720", "memo", 1280, 720, false},         // the saved form
        {"memo|1280", "memo", 1280, 1080, false},            // a width alone
        {"|800|600|extra", "", 800, 600, false},             // parts past the third are ignored
        {"memo|wide|720", "memo", 1920, 1080, true},         // a width that is not a whole number
        {"memo|1280|7.5", "memo", 1920, 1080, true},         // nor is a height with a fraction
        {"memo||720", "memo", 1920, 1080, true},             // an empty part
        {"memo|99999999999|720", "memo", 1920, 1080, true},  // outside 32 bits
        {"memo| 1280|720", "memo", 1920, 1080, true},        // a space is not a digit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LauncherSettings read = LauncherSettings::Read(c.text, 1920, 1080);
        EXPECT_EQ(read.memo, c.memo);
        EXPECT_EQ(read.width, c.width);
        EXPECT_EQ(read.height, c.height);
        EXPECT_EQ(read.problem.has_value(), c.problem);
    }
    EXPECT_NE(LauncherSettings::Read("memo|wide|720", 1920, 1080).problem->find("memo|wide|720"),
              std::string::npos)
        << "the problem names the line";
}

TEST(LauncherSettingsTest, TheSavedFormReadsBackAsItWasWritten) {
    const std::string line = LauncherSettings::Format("notes", 1280, -720);
    EXPECT_EQ(line, "notes|1280|-720");
    const LauncherSettings read = LauncherSettings::Read(line, 0, 0);
    EXPECT_EQ(read.memo, "notes");
    EXPECT_EQ(read.width, 1280);
    EXPECT_EQ(read.height, -720);
}

}  // namespace
