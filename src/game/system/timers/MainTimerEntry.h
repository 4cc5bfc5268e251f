#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/system/timers/TimeLimit.h"

namespace game {

// The timer manager's one main countdown: the contexts it runs in, its countdown, the texts one of which is
// shown when it runs out, and a value kept for the display.
struct MainTimerEntry {
    std::vector<std::int32_t> contexts;
    std::shared_ptr<TimeLimit> timer;
    std::optional<std::vector<std::string>> texts;
    std::int32_t value = 0;
    // Whether the battle menu's pause and hold panels pause the countdown while they show.
    bool pausesWithMenu = false;

    bool RunsIn(std::int32_t context) const {
        return std::find(contexts.begin(), contexts.end(), context) != contexts.end();
    }
    // One of the texts, chosen uniformly at random; the empty text when there are none.
    std::string PickText() const;
    void Release() {
        contexts.clear();
        timer = nullptr;
        texts.reset();
    }
};

}  // namespace game
