#pragma once

#include <any>
#include <cstdint>
#include <utility>

#include "game/core/DisplayQueue.h"

namespace game {

// Hands requests on to the display queue it holds; nothing without one.
class DisplayQueueForwarder {
public:
    explicit DisplayQueueForwarder(DisplayQueue* queue = nullptr) : queue_(queue) {}
    void Request(std::int32_t key, std::any payload) {
        if (queue_ != nullptr)
            queue_->Request(key, std::move(payload));
    }

private:
    DisplayQueue* queue_;
};

}  // namespace game
