#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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

// The process-wide logger: lines by level, each level switched on or off, written to the engine console.
// Main thread only.
class Log {
public:
    // The single logger, created on first use with only General switched on.
    static Log& Instance();

    Log();

    // Sets the engine console's logger up for the game; called once at start-up.
    static void Init();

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

    static std::string Line(LogLevel level, std::string_view text);
    static std::unique_ptr<Log> instance;
};

}  // namespace game
