#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

// A UI event's listeners, in two kinds as the engine keeps them: persistent listeners, wired when the object
// is built (a prefab's builder), and run-time listeners added by code. RemoveAllListeners drops only the
// run-time ones. Invoke calls the persistent listeners first, then the run-time ones, each in add order; a
// listener added or removed during an invoke takes effect at the next one. Main thread only.
//
// A persistent listener that calls a part of the object being built is wired with that part as its target:
// a copy of the object (eng::Instantiate) points the copy's listener at the copy's part, so a click on a
// copy's button reaches the copy, never the prefab. A plain persistent listener holds no part and is shared
// by the copies as it is. A listener whose target is gone is skipped.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddPersistentListener(Listener listener) { persistent_.push_back({std::move(listener), {}, {}}); }
    // A persistent listener calling `call(*target, args...)`; the target is remapped in copies.
    template <class T, class F>
    void AddPersistentListener(T* target, F call) {
        if (target == nullptr)
            throw ArgumentNullException("A targeted listener was given no target");
        persistent_.push_back({{}, Ref<Object>(target), [call](Object& object, Args... args) {
                                   call(static_cast<T&>(object), args...);
                               }});
    }
    void AddListener(Listener listener) { runtime_.push_back(std::move(listener)); }
    // The other event's builder-wired listeners in place of this one's (a copy of a button takes them; the
    // listeners added at run time stay with their event). Targets still name the other event's parts until
    // RemapPersistentTargets points them at the copy's.
    void CopyPersistentFrom(const UiEvent& other) { persistent_ = other.persistent_; }
    // Each targeted listener's target as `remap` gives it (the copy of the part, or the part as it is).
    template <class F>
    void RemapPersistentTargets(F remap) {
        for (Persistent& listener : persistent_)
            if (Object* target = listener.target.get())
                listener.target = Ref<Object>(remap(target));
    }
    void RemoveAllListeners() { runtime_.clear(); }

    std::size_t persistentListenerCount() const { return persistent_.size(); }
    std::size_t listenerCount() const { return runtime_.size(); }

    void Invoke(Args... args) const {
        // Copies: a listener may change the lists (a popup that rebinds its own button).
        const std::vector<Persistent> persistent = persistent_;
        const std::vector<Listener> runtime = runtime_;
        for (const Persistent& listener : persistent) {
            if (listener.plain)
                listener.plain(args...);
            else if (listener.call && Alive(listener.target.get()))
                listener.call(*listener.target.get(), args...);
        }
        for (const Listener& listener : runtime)
            if (listener)
                listener(args...);
    }

private:
    struct Persistent {
        Listener plain;
        Ref<Object> target;
        std::function<void(Object&, Args...)> call;
    };
    std::vector<Persistent> persistent_;
    std::vector<Listener> runtime_;
};

}  // namespace eng
