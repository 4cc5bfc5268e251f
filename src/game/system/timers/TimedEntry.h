#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/system/timers/TimerEntryBase.h"

namespace game {

// The timer manager's one main countdown: its tags and countdown, the texts one of which is shown when it
// runs out, and a value kept for the display (a display shows the countdown only while it is not 0).
struct TimedEntry : TimerEntryBase {
    std::optional<std::vector<std::string>> texts;
    std::int32_t value = 0;
    // Whether the battle menu's pause and hold panels pause the countdown while they show.
    bool pausesWithMenu = false;

    TimedEntry() = default;
    TimedEntry(std::shared_ptr<TimeLimit> limit, std::vector<std::int32_t> entryTags,
               std::optional<std::vector<std::string>> entryTexts, std::int32_t entryValue)
        : texts(std::move(entryTexts)), value(entryValue) {
        tags = std::move(entryTags);
        timer = std::move(limit);
    }

    // One of the texts, chosen uniformly at random; the empty text when there are none.
    std::string PickRandom() const;
    // The base clear, then the texts go.
    void Clear() {
        TimerEntryBase::Clear();
        texts.reset();
    }
};

}  // namespace game
