#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "game/system/timers/TimeLimit.h"

namespace game {

// What every entry of the timer manager holds: the tags (the contexts it counts in) and its countdown. An
// entry whose tags were dropped by Clear throws the null-reference error when asked about them.
struct TimerEntryBase {
    std::optional<std::vector<std::int32_t>> tags = std::vector<std::int32_t>{};
    std::shared_ptr<TimeLimit> timer;

    bool HasTag(std::int32_t tag) const {
        const std::vector<std::int32_t>& list = Tags("HasTag");
        return std::find(list.begin(), list.end(), tag) != list.end();
    }
    // A copy, in order.
    std::vector<std::int32_t> GetTags() const { return Tags("GetTags"); }
    // Empties the tags, then drops them and the countdown.
    void Clear() {
        Tags("Clear").clear();
        tags.reset();
        timer = nullptr;
    }

private:
    const std::vector<std::int32_t>& Tags(const char* operation) const {
        if (!tags)
            throw eng::NullReferenceException(std::string("TimerEntryBase::") + operation + ": no tag list");
        return *tags;
    }
    std::vector<std::int32_t>& Tags(const char* operation) {
        return const_cast<std::vector<std::int32_t>&>(std::as_const(*this).Tags(operation));
    }
};

}  // namespace game
