#include "game/core/log/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "support/EngineTest.h"

namespace {

using game::Log;
using game::LogLevel;

using LogTest = EngineTest;

constexpr auto kUndeclared = static_cast<LogLevel>(3);

TEST_F(LogTest, FreshLoggerHasOnlyGeneralOn) {
    const Log& log = Log::Instance();
    EXPECT_TRUE(log.IsEnabled(LogLevel::General));
    for (LogLevel level : {LogLevel::SaveData, LogLevel::Text, LogLevel::Battle, LogLevel::Input, kUndeclared,
                           static_cast<LogLevel>(2), static_cast<LogLevel>(7), static_cast<LogLevel>(-1)})
        EXPECT_FALSE(log.IsEnabled(level)) << static_cast<int>(level);
    EXPECT_EQ(&Log::Instance(), &log);
}

TEST_F(LogTest, WritesOfAnEnabledLevelReachTheConsoleAsErrorOrWarning) {
    Log& log = Log::Instance();
    log.Write(LogLevel::Battle, "turn 1");
    log.WriteWarning(LogLevel::Text, "missing key");
    EXPECT_TRUE(console().entries().empty()) << "Battle and Text start switched off";

    log.SetEnabled(LogLevel::Battle, true);
    log.Write(LogLevel::Battle, "turn 1");
    log.WriteWarning(LogLevel::Battle, "slow");
    log.Write(LogLevel::General, "");

    ASSERT_EQ(console().entries().size(), 3u);
    EXPECT_EQ(console().entries()[0].type, eng::LogType::Error);
    EXPECT_EQ(console().entries()[0].text, "[Battle] turn 1");
    EXPECT_EQ(console().entries()[1].type, eng::LogType::Warning);
    EXPECT_EQ(console().entries()[1].text, "[Battle] slow");
    EXPECT_EQ(console().entries()[2].text, "[General] ");

    log.SetEnabled(LogLevel::Battle, false);
    log.Write(LogLevel::Battle, "turn 2");
    EXPECT_EQ(console().entries().size(), 3u);
}

TEST_F(LogTest, UndeclaredLevelsCannotBeSwitchedOn) {
    Log& log = Log::Instance();
    log.SetEnabled(kUndeclared, true);
    log.SetEnabled(static_cast<LogLevel>(100), true);
    EXPECT_FALSE(log.IsEnabled(kUndeclared));
    EXPECT_FALSE(log.IsEnabled(static_cast<LogLevel>(100)));
    log.Write(kUndeclared, "x");
    EXPECT_TRUE(console().entries().empty());
}

TEST_F(LogTest, WriteDebugAnswersTheSwitchAndWritesNothing) {
    const Log& log = Log::Instance();
    EXPECT_TRUE(log.WriteDebug(LogLevel::General, "loaded 12 records"));
    EXPECT_FALSE(log.WriteDebug(LogLevel::Battle, "roll 3"));
    EXPECT_TRUE(console().entries().empty());
}

TEST_F(LogTest, LevelNamesPrintAsDeclared) {
    const std::pair<LogLevel, const char*> cases[] = {
        {LogLevel::General, "General"}, {LogLevel::SaveData, "SaveData"}, {LogLevel::Text, "Text"},
        {LogLevel::Battle, "Battle"},   {LogLevel::Input, "Input"},       {kUndeclared, "3"}};
    for (const auto& [level, name] : cases)
        EXPECT_EQ(game::LogLevelName(level), name);
}

TEST_F(LogTest, InitLetsWarningsErrorsAndExceptionsThroughAndDropsNotes) {
    Log& log = Log::Instance();
    Log::Init();
    eng::Debug::Log("note");
    eng::Debug::LogWarning("engine warning");
    log.WriteWarning(LogLevel::General, "game warning");
    log.Write(LogLevel::General, "game line");
    eng::Debug::LogException(std::runtime_error("boom"));

    std::vector<std::string> texts;
    for (const eng::LogEntry& entry : console().entries())
        texts.push_back(entry.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"engine warning", "[General] game warning",
                                               "[General] game line", "runtime_error: boom"}));
    EXPECT_TRUE(log.IsEnabled(LogLevel::General)) << "Init leaves the level switches alone";
    EXPECT_FALSE(log.IsEnabled(LogLevel::Battle));
}

TEST_F(LogTest, TheConsoleLevelSetsTheLeastSevereEntryInitLetsThrough) {
    Log& log = Log::Instance();
    const struct {
        eng::LogType level;
        std::size_t shown;  // of: a note, an engine warning, a game warning, a game line, an exception
    } cases[] = {{eng::LogType::Log, 5}, {eng::LogType::Warning, 4}, {eng::LogType::Error, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(eng::LogTypeName(c.level));
        console().Clear();
        log.SetConsoleLevel(c.level);
        Log::Init();
        eng::Debug::Log("note");
        eng::Debug::LogWarning("engine warning");
        log.WriteWarning(LogLevel::General, "game warning");
        log.Write(LogLevel::General, "game line");
        eng::Debug::LogException(std::runtime_error("boom"));
        EXPECT_EQ(console().entries().size(), c.shown);
        EXPECT_TRUE(console().Contains("[General] game line")) << "the game's own lines always pass";
    }
}

TEST_F(LogTest, TheLevelOfALineIsTheDeclaredLevelItStartsWith) {
    const std::pair<const char*, std::optional<LogLevel>> cases[] = {
        {"[General] Start-up: managers created", LogLevel::General},
        {"[Battle] turn 1", LogLevel::Battle},
        {"[SaveData] ", LogLevel::SaveData},
        {"[3] undeclared", std::nullopt},
        {"[General]no space", std::nullopt},
        {"AssetLoader: could not load 'x'", std::nullopt},
        {" [General] indented", std::nullopt},
    };
    for (const auto& [line, level] : cases)
        EXPECT_EQ(game::LogLevelOfLine(line), level) << line;
}

// Run in this order: a switch changed in one test must not be seen by the next (a fresh logger per engine).
TEST_F(LogTest, IsolationFirstSwitchesBattleOn) {
    Log::Instance().SetEnabled(LogLevel::Battle, true);
    EXPECT_TRUE(Log::Instance().IsEnabled(LogLevel::Battle));
}

TEST_F(LogTest, IsolationSecondSeesItOff) {
    EXPECT_FALSE(Log::Instance().IsEnabled(LogLevel::Battle));
}

}  // namespace
