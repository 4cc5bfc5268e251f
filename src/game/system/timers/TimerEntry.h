#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/system/timers/TimerEntryBase.h"

namespace game {

// A named timer of the timer manager: its tags and countdown, a text, a number and an object the caller
// keeps with it, whether it starts again when it runs out, and what to call then.
struct TimerEntry : TimerEntryBase {
    std::string text;
    std::int32_t number = 0;
    std::shared_ptr<void> object;
    bool repeat = false;
    std::function<void()> onExpired;

    TimerEntry() = default;
    TimerEntry(std::shared_ptr<TimeLimit> limit, std::vector<std::int32_t> entryTags,
               std::int32_t entryNumber, std::shared_ptr<void> entryObject)
        : number(entryNumber), object(std::move(entryObject)) {
        tags = std::move(entryTags);
        timer = std::move(limit);
    }

    // The base clear, then the object and the action go.
    void Clear() {
        TimerEntryBase::Clear();
        object = nullptr;
        onExpired = nullptr;
    }
};

}  // namespace game
