/*
 * Keeps the numbered filter callbacks of a gesture and runs them when a derived handler asks
 * whether its gesture may fire.
 */
#include "game/system/input/TouchGestureHandler.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "game/system/input/TouchArea.h"

namespace game {

std::int32_t TouchGestureHandler::AddFilter(Filter filter) {
    const std::lock_guard<std::mutex> lock(filterMutex_);
    const std::int32_t id = nextFilterId_++;
    filters_.emplace_back(id, std::move(filter));
    return id;
}

void TouchGestureHandler::RemoveFilter(std::int32_t id) {
    const std::lock_guard<std::mutex> lock(filterMutex_);
    std::erase_if(filters_, [id](const auto& entry) { return entry.first == id; });
}

bool TouchGestureHandler::Accepted() {
    // Reset on each call, so a veto lasts for one question only.
    args_.accept = true;
    std::vector<std::pair<std::int32_t, Filter>> filters;
    {
        // The callbacks run on a copy, outside the lock: std::mutex is not recursive, so a filter
        // that adds or removes one would otherwise block itself.
        const std::lock_guard<std::mutex> lock(filterMutex_);
        filters = filters_;
    }
    for (const auto& entry : filters)
        if (entry.second)
            entry.second(*this, args_);
    return args_.accept;
}

const TouchArea& TouchGestureHandler::RequiredArea(const TouchArea* area) {
    if (area == nullptr)
        throw eng::NullReferenceException("A gesture handler was given no touch area");
    return *area;
}

}  // namespace game
