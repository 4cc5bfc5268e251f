#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Work handed to the main thread. Any thread may Post; the frame loop drains the queue once per frame in
// its coroutine phase. An action that throws is logged and the rest of the batch still runs.
class MainThreadContext {
public:
    void Post(std::function<void()> action);
    // Runs the actions posted before this call; actions posted while draining wait for the next drain.
    void Drain();
    std::size_t pendingCount() const;

    static MainThreadContext& Current();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace eng
