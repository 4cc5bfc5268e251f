#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

// A UI event's listeners, in two kinds as the engine keeps them: persistent listeners, wired when the object
// is built (a prefab's builder), and run-time listeners added by code. RemoveAllListeners drops only the
// run-time ones. Invoke calls the persistent listeners first, then the run-time ones, each in add order; a
// listener added or removed during an invoke takes effect at the next one. Main thread only.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddPersistentListener(Listener listener) { persistent_.push_back(std::move(listener)); }
    void AddListener(Listener listener) { runtime_.push_back(std::move(listener)); }
    // The other event's builder-wired listeners in place of this one's (a copy of a button takes them; the
    // listeners added at run time stay with their event).
    void CopyPersistentFrom(const UiEvent& other) { persistent_ = other.persistent_; }
    void RemoveAllListeners() { runtime_.clear(); }

    std::size_t persistentListenerCount() const { return persistent_.size(); }
    std::size_t listenerCount() const { return runtime_.size(); }

    void Invoke(Args... args) const {
        // Copies: a listener may change the lists (a popup that rebinds its own button).
        const std::vector<Listener> persistent = persistent_;
        const std::vector<Listener> runtime = runtime_;
        for (const Listener& listener : persistent)
            if (listener)
                listener(args...);
        for (const Listener& listener : runtime)
            if (listener)
                listener(args...);
    }

private:
    std::vector<Listener> persistent_;
    std::vector<Listener> runtime_;
};

}  // namespace eng
