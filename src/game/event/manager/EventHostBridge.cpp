/*
 * Hands a ready script text to the event manager, setting the fixed name first because StartEvent
 * labels such a text with the current event name, and forwards reports to the log.
 */
#include "game/event/manager/EventHostBridge.h"

#include "engine/core/Debug.h"
#include "game/event/manager/EventManager.h"

namespace game {

bool EventHostBridge::StartFixedEvent(const std::string& eventText, IEventListener* listener) {
    EventManager& events = *EventManager::Instance();
    events.SetCurrentEventName(kEventName);
    return events.StartEvent(eventText, listener, true);
}

void EventHostBridge::ReportError(const std::string& message) const {
    eng::Debug::LogError(message);
}

void EventHostBridge::ReportWarning(const std::string& message) const {
    eng::Debug::LogWarning(message);
}

}  // namespace game
