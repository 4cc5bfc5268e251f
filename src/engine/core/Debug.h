#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Console.h"

namespace eng {

// The console logger's switches: entries pass when logging is enabled and their type is at least as
// severe as the filter (exceptions pass whenever logging is enabled).
struct ConsoleLogger {
    bool logEnabled = true;
    LogType filterLogType = LogType::Log;
    bool IsLogTypeAllowed(LogType type) const;
};

// Writing to the engine console.
class Debug {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogException(const std::exception& e);
    static void Write(LogType type, std::string_view text);

    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        LogWarning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        LogError(fmt::format(format, std::forward<Args>(args)...));
    }

    // The current engine's console logger switches.
    static ConsoleLogger& consoleLogger();
};

}  // namespace eng
