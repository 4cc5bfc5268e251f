#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// The kinds of console entry, in the engine's order (lower is more severe, Exception aside).
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

struct LogEntry {
    LogType type;
    std::string text;
};

// The engine console: every log entry of the run, kept for tests and for the host to print.
class Console {
public:
    explicit Console(bool echo) : echo_(echo) {}

    void Add(LogType type, std::string text);
    const std::vector<LogEntry>& entries() const { return entries_; }
    void Clear() { entries_.clear(); }
    void set_echo(bool value) { echo_ = value; }
    // Told every entry as it is added, so a host can print the log while the run goes on rather than at its
    // end. Null: nobody is told.
    void set_listener(std::function<void(const LogEntry&)> listener) { listener_ = std::move(listener); }

    std::size_t Count(LogType type) const;
    // Entries of this type whose text contains `fragment`.
    std::size_t Count(LogType type, std::string_view fragment) const;
    bool Contains(std::string_view fragment) const;

private:
    std::vector<LogEntry> entries_;
    bool echo_;
    std::function<void(const LogEntry&)> listener_;
};

}  // namespace eng
