#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace eng {
class Object;
}

namespace game {

// Time-stamped console lines from any thread. Each write is queued through MainThreadDispatcher and
// formatted when it runs on the main thread, so the time stamp is the moment the line is written, not the
// moment of the call. Info lines go to the plain log channel and are off by default; warning and error
// lines both go to the warning channel and are on by default.
class ThreadSafeLog {
public:
    static bool IsInfoEnabled();
    static void SetInfoEnabled(bool value);
    static bool AreWarningsEnabled();
    static void SetWarningsEnabled(bool value);

    static void Info(std::string message);
    static void Warning(std::string message);
    static void Error(std::string message);

    // Anything else is turned into text by its own text conversion, on the calling thread.
    template <class T>
    requires(!std::convertible_to<const T&, std::string>) static void Info(const T& value) {
        if (IsInfoEnabled())
            Info(fmt::format("{}", value));
    }
    template <class T>
    requires(!std::convertible_to<const T&, std::string>) static void Warning(const T& value) {
        if (AreWarningsEnabled())
            Warning(fmt::format("{}", value));
    }
    template <class T>
    requires(!std::convertible_to<const T&, std::string>) static void Error(const T& value) {
        if (AreWarningsEnabled())
            Error(fmt::format("{}", value));
    }

    // The prefix, the local date-time now ("yyyy-MM-dd HH:mm:ss.fff"), the label and the message. When
    // the clock cannot be turned into text the stamp is left empty and a warning about it is queued.
    // Main thread: the clock belongs to the engine.
    static std::string FormatLine(std::string_view prefix, std::string_view label, std::string_view message);

    // The item's instance id in a fixed frame of text, or a fixed text when it is missing (null or
    // destroyed).
    static std::string DescribeId(const eng::Object* item);
};

}  // namespace game
