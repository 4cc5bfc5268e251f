#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Console.h"

namespace game {

// The game's log levels. Each has its own switch; only General is on at start.
enum class LogLevel : std::int32_t {
    General = 0,
    SaveData = 1,
    Text = 4,
    Battle = 5,
    Input = 6,
};

// The level's name as lines print it ("Battle"); a value that is no declared level prints as its number.
std::string LogLevelName(LogLevel level);
// The declared level whose name a written line starts with ("[Battle] turn 1" is Battle); none for any
// other text. Tells the game's own lines apart from the engine's on the console.
std::optional<LogLevel> LogLevelOfLine(std::string_view line);

// The process-wide logger: lines by level, each level switched on or off, written to the engine console.
// Main thread only.
class Log {
public:
    // The single logger, created on first use with only General switched on.
    static Log& Instance();

    Log();

    // Sets the engine console's logger up for the game; called once at start-up: entries less severe than
    // the console level are dropped.
    static void Init();

    // The least severe kind of engine console entry Init lets through: Warning unless set (the game's own
    // lines are error-type entries and always pass; exceptions always pass). The per-level switches are
    // separate from it.
    eng::LogType ConsoleLevel() const { return consoleLevel_; }
    void SetConsoleLevel(eng::LogType type) { consoleLevel_ = type; }

    // False for a value that is no declared level.
    bool IsEnabled(LogLevel level) const {
        const auto index = static_cast<std::uint32_t>(level);
        return index < levelEnabled.size() && levelEnabled[index] == Switch::On;
    }
    // A value that is no declared level is ignored.
    void SetEnabled(LogLevel level, bool enabled);

    // An error-type console entry "[Level] text" when the level is on.
    void Write(LogLevel level, std::string_view text) const;
    // The same as a warning-type entry.
    void WriteWarning(LogLevel level, std::string_view text) const;
    // Answers whether the level is on and writes nothing, whatever the switch says.
    bool WriteDebug(LogLevel level, std::string_view text) const;

private:
    enum class Switch : std::uint8_t { Undeclared, Off, On };

    // Indexed by level value; fixed at construction, entries are never added.
    std::array<Switch, 7> levelEnabled{};
    eng::LogType consoleLevel_ = eng::LogType::Warning;

    static std::string Line(LogLevel level, std::string_view text);
    static std::unique_ptr<Log> instance;
};

}  // namespace game
