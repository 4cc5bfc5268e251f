#pragma once

#include <string>

namespace game {

class IEventListener;

// Starts the host's fixed event through the event manager and writes the reports it is handed to the log.
class EventHostBridge {
public:
    static constexpr const char* kEventName = "host_event";

    // The event's script text started under the fixed name, the party handed over; false when it did not
    // start (the event manager says why).
    bool StartFixedEvent(const std::string& eventText, IEventListener* listener);
    // A report's message as an error or a warning line.
    void ReportError(const std::string& message) const;
    void ReportWarning(const std::string& message) const;
    void ReportInfo(const std::string& /*message*/) const {}
    void ReportDone() const {}
};

}  // namespace game
