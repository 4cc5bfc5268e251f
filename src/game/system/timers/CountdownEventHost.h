#pragma once

#include <memory>
#include <string>

#include "game/system/timers/TimedEntry.h"

namespace game {

// The owner of the main countdown's end event as the timer manager sees it: the field's event host, which
// starts the named field event when the field is free for it. The field registers it with the timer manager.
class CountdownEventHost {
public:
    virtual ~CountdownEventHost() = default;
    // The main countdown ran out: the end event of the name (one of the entry's event names) starts.
    virtual void StartEventWhenFree(const std::string& eventName, std::shared_ptr<TimedEntry> entry) = 0;
    // The main countdown was removed: an end event still waiting never starts.
    virtual void CancelPendingEvent() = 0;
};

}  // namespace game
