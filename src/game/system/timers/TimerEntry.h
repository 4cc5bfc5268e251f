#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/system/timers/TimeLimit.h"

namespace game {

// A named timer of the timer manager: the contexts it runs in, its countdown, whether it starts again when
// it runs out, and what to call then.
struct TimerEntry {
    std::vector<std::int32_t> contexts;
    std::shared_ptr<TimeLimit> timer;
    std::string text;
    bool repeat = false;
    std::function<void()> onExpired;

    bool RunsIn(std::int32_t context) const {
        return std::find(contexts.begin(), contexts.end(), context) != contexts.end();
    }
    void Release() {
        contexts.clear();
        timer = nullptr;
        onExpired = nullptr;
    }
};

}  // namespace game
