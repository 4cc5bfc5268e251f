#include "engine/core/Console.h"

#include <algorithm>
#include <iostream>

namespace eng {

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void Console::Add(LogType type, std::string text) {
    if (echo_)
        std::cerr << '[' << LogTypeName(type) << "] " << text << '\n';
    entries_.push_back(LogEntry{type, std::move(text)});
    if (listener_) {
        // A copy: a listener that logs in turn would move the entries under a reference.
        const LogEntry entry = entries_.back();
        listener_(entry);
    }
}

std::size_t Console::Count(LogType type) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [type](const LogEntry& e) { return e.type == type; }));
}

std::size_t Console::Count(LogType type, std::string_view fragment) const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.type == type && e.text.find(fragment) != std::string::npos;
    }));
}

bool Console::Contains(std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(fragment) != std::string::npos; });
}

}  // namespace eng
