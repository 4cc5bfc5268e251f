#pragma once

#include <string>

#include "game/system/timers/TimedEntry.h"

namespace game {

// The display the timer manager tells about its main countdown.
class TimerListener {
public:
    virtual ~TimerListener() = default;
    // The main countdown ran out: show this text for the entry.
    virtual void Show(const std::string& text, const TimedEntry& entry) = 0;
    virtual void Hide() = 0;
};

}  // namespace game
