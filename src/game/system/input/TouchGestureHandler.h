#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "game/system/input/TouchHandlerArgs.h"

namespace game {

class TouchArea;

// The base of the gesture handlers: a filter through which the owner may veto a gesture before its event
// fires. Adding and removing filter callbacks is safe while another thread adds or removes, and while the
// filter runs (it calls the callbacks registered when it began). Main thread for the rest.
class TouchGestureHandler {
public:
    using Filter = std::function<void(TouchGestureHandler& sender, TouchHandlerArgs& args)>;

    TouchGestureHandler() = default;
    virtual ~TouchGestureHandler() = default;
    TouchGestureHandler(const TouchGestureHandler&) = delete;
    TouchGestureHandler& operator=(const TouchGestureHandler&) = delete;

    // Adds a filter callback; the answer removes it.
    std::int32_t AddFilter(Filter filter);
    void RemoveFilter(std::int32_t id);

    // One frame of the gesture over the area; a missing area is an error.
    virtual void Handle(TouchArea* area) = 0;

    TouchHandlerArgs& args() { return args_; }

protected:
    // Sets `accept`, asks every filter callback, and answers whether the gesture may fire.
    bool Accepted();
    // The area, or the null-reference error a missing one is.
    static const TouchArea& RequiredArea(const TouchArea* area);

private:
    std::mutex filterMutex_;
    std::vector<std::pair<std::int32_t, Filter>> filters_;
    std::int32_t nextFilterId_ = 1;
    TouchHandlerArgs args_;
};

}  // namespace game
