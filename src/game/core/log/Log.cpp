/*
 * Filters lines by a switch per level, puts the level's name in front and passes them to the
 * engine console. LogLevelOfLine recovers the level from that same prefix, so it and Line must
 * keep one format.
 */
#include "game/core/log/Log.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"

namespace game {

namespace {
// A new level has to be added here and in LogLevelName, and levelEnabled must be long enough to be
// indexed by its value. Values 2 and 3 are not listed, so their entries stay Undeclared.
constexpr std::array kDeclaredLevels{LogLevel::General, LogLevel::SaveData, LogLevel::Text, LogLevel::Battle,
                                     LogLevel::Input};
}  // namespace

std::unique_ptr<Log> Log::instance;

std::string LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::General:
            return "General";
        case LogLevel::SaveData:
            return "SaveData";
        case LogLevel::Text:
            return "Text";
        case LogLevel::Battle:
            return "Battle";
        case LogLevel::Input:
            return "Input";
    }
    // Reached by a value cast to the enum, such as 3, which gives "3".
    return std::to_string(static_cast<std::int32_t>(level));
}

std::optional<LogLevel> LogLevelOfLine(std::string_view line) {
    for (LogLevel level : kDeclaredLevels) {
        // The closing bracket is part of the match, so "[Textual] x" is not taken for Text.
        const std::string prefix = "[" + LogLevelName(level) + "] ";
        if (line.starts_with(prefix))
            return level;
    }
    return std::nullopt;
}

Log& Log::Instance() {
    if (instance == nullptr) {
        // The callback drops the logger, and the next call builds a new one with default switches;
        // a reference kept across a reset would dangle.
        ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
        instance = std::make_unique<Log>();
    }
    return *instance;
}

Log::Log() {
    for (LogLevel level : kDeclaredLevels)
        levelEnabled[static_cast<std::size_t>(level)] = Switch::Off;
    levelEnabled[static_cast<std::size_t>(LogLevel::General)] = Switch::On;
}

void Log::Init() {
    // A filter rather than switching the console off: the game's own lines (error-type) and exceptions stay
    // visible, and so do the warnings that tell a user what went wrong, while notes are dropped by default.
    eng::Debug::consoleLogger().filterLogType = Instance().ConsoleLevel();
}

void Log::SetEnabled(LogLevel level, bool enabled) {
    // A negative value turns into a huge unsigned index and fails the range check, while 2 and 3
    // are in range but stopped by Undeclared.
    const auto index = static_cast<std::uint32_t>(level);
    if (index >= levelEnabled.size() || levelEnabled[index] == Switch::Undeclared)
        return;
    levelEnabled[index] = enabled ? Switch::On : Switch::Off;
}

void Log::Write(LogLevel level, std::string_view text) const {
    // Tested before Line is called, so a level that is off costs no formatting.
    if (!IsEnabled(level))
        return;
    eng::Debug::LogError(Line(level, text));
}

void Log::WriteWarning(LogLevel level, std::string_view text) const {
    if (!IsEnabled(level))
        return;
    eng::Debug::LogWarning(Line(level, text));
}

bool Log::WriteDebug(LogLevel level, std::string_view /*text*/) const {
    return IsEnabled(level);
}

std::string Log::Line(LogLevel level, std::string_view text) {
    return fmt::format("[{}] {}", LogLevelName(level), text);
}

}  // namespace game
