#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace game {

// An event of handlers that callers add and remove by the number Add gave them. Adding and removing may
// come from any thread; Invoke calls a snapshot of the handlers in add order, so a handler may add or remove
// others. Invoking an event without handlers does nothing.
template <class... Args>
class HandlerList {
public:
    using Handler = std::function<void(Args...)>;

    // A missing handler is not added; the answer is then 0.
    int Add(Handler handler) {
        if (!handler)
            return 0;
        const std::lock_guard<std::mutex> lock(mutex_);
        const int token = ++lastToken_;
        handlers_.emplace_back(token, std::move(handler));
        return token;
    }
    // Nothing for a number that is not (or no longer) there.
    void Remove(int token) {
        const std::lock_guard<std::mutex> lock(mutex_);
        std::erase_if(handlers_, [token](const auto& entry) { return entry.first == token; });
    }
    void Invoke(Args... args) const {
        std::vector<std::pair<int, Handler>> snapshot;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            snapshot = handlers_;
        }
        for (const auto& entry : snapshot)
            entry.second(args...);
    }
    std::size_t size() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return handlers_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<int, Handler>> handlers_;
    int lastToken_ = 0;
};

}  // namespace game
