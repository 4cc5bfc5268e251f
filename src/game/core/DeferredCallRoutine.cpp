/*
 * Takes the callback by value, so the coroutine keeps it across the wait.
 */
#include "game/core/DeferredCallRoutine.h"

namespace game {

eng::Routine DeferredCallRoutine(std::function<void()> callback) {
    co_yield eng::WaitForEndOfFrame{};
    if (callback)
        callback();
}

}  // namespace game
