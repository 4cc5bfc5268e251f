/*
 * Checks a log of named stopwatches kept in groups, reached through one shared instance.
 * Restarting a stopwatch creates its group, while stopping, resetting or reporting in a missing
 * group only warns. Reports and stamps either collect in a text buffer, which is emptied when
 * taken, or go straight to the console, so the tests count lines in the one and entries in the
 * other.
 */
#include "game/core/StopwatchLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "engine/core/Console.h"
#include "support/EngineTest.h"

namespace {

class StopwatchLogTest : public EngineTest {
protected:
    game::StopwatchLog& log = game::StopwatchLog::Instance();
};

TEST_F(StopwatchLogTest, RestartMakesTheGroupAndRunsFromZeroWhileAMissingGroupOnlyWarns) {
    log.Restart("load", "battle");
    ASSERT_TRUE(log.HasGroup("battle"));
    EXPECT_EQ(log.GetElapsedMs("load", "battle"), 0);
    // -1 marks a missing group, which keeps it apart from a stopwatch that has run for 0 ms.
    EXPECT_EQ(log.GetElapsedMs("load", "field"), -1);

    log.Stop("load", "field");
    EXPECT_FALSE(log.HasGroup("field"));
    EXPECT_EQ(console().Count(eng::LogType::Warning), 1u);
    EXPECT_EQ(log.Reset("load", "field"), nullptr);
    EXPECT_EQ(console().Count(eng::LogType::Warning), 2u);

    log.RemoveGroup("battle");
    EXPECT_FALSE(log.HasGroup("battle"));
}

TEST_F(StopwatchLogTest, AGroupReportIsALinePerStopwatchOrOneSummaryAndTheBufferIsTakenOnce) {
    log.Restart("a", "g");
    log.Restart("b", "g");
    log.ReportGroup("g", false, true, true);
    std::string text = log.TakeBuffer();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
    EXPECT_NE(text.find("g / a: 0 ms"), std::string::npos) << text;
    EXPECT_EQ(log.TakeBuffer(), "");

    // Both stopwatches now share a single line, and their times are written as time spans instead
    // of milliseconds.
    log.ReportGroup("g", true, false, true);
    text = log.TakeBuffer();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("a=00:00:00.0000000"), std::string::npos) << text;

    // Without the buffer the lines go to the console; a missing group is one warning there.
    log.Report("a", "g", false, false);
    log.Report("a", "none", false, false);
    EXPECT_EQ(console().Count(eng::LogType::Log, "g / a: 0 ms"), 1u);
    EXPECT_EQ(console().Count(eng::LogType::Warning, "none"), 1u);
    EXPECT_EQ(log.TakeBuffer(), "");
}

TEST_F(StopwatchLogTest, OnlyStampsAfterTheFirstCarryTheDifference) {
    log.Stamp("first");
    log.Stamp("second");
    const std::string text = log.TakeBuffer();
    const std::string firstLine = text.substr(0, text.find('\n'));
    const std::string secondLine = text.substr(text.find('\n') + 1);
    EXPECT_EQ(firstLine.find("(+"), std::string::npos) << text;
    // The pattern allows a minus sign after the plus, so the test does not depend on the clock
    // moving forward between the two stamps.
    EXPECT_TRUE(std::regex_search(secondLine, std::regex(R"(second at \d+ ms \(\+-?\d+ ms\))"))) << text;
}

TEST_F(StopwatchLogTest, TimeSpansShowHoursMinutesSecondsAndSevenDecimals) {
    EXPECT_EQ(game::StopwatchLog::FormatTimeSpan(0.0), "00:00:00.0000000");
    // 3723.25 s is 1 hour (3600), 2 minutes (120) and 3.25 seconds.
    EXPECT_EQ(game::StopwatchLog::FormatTimeSpan(3723.25), "01:02:03.2500000");
}

}  // namespace
