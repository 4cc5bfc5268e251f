/*
 * Actions gather in a mutex-guarded list, and a drain takes the whole list and runs it in posting
 * order.
 */
#include "engine/core/MainThreadContext.h"

#include "engine/core/Engine.h"

namespace eng {

void MainThreadContext::Post(std::function<void()> action) {
    if (!action)
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(action));
}

void MainThreadContext::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The swap empties the queue under the lock; running the batch unlocked lets an action
        // call Post without deadlocking.
        batch.swap(pending_);
    }
    Engine& engine = Engine::Current();
    for (auto& action : batch)
        engine.GuardCall(action);
}

std::size_t MainThreadContext::pendingCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size();
}

MainThreadContext& MainThreadContext::Current() {
    return Engine::Current().mainThread();
}

}  // namespace eng
